/*
 * Sizes, textures, draws and hit-tests sprites and meshes, with Bounds feeding both Draw and
 * HitInBounds so that the rectangle drawn is also the one a ray can hit.
 */
#include "engine/render/graphic.h"

#include "engine/render/painter.h"

namespace Engine {
namespace {

Rect RectOrSize(const Object& object, Vec2 size) {
    if (object.Size() != Vec2(0)) return object.LocalRect();
    // With pivot (0.5, 0) and size (100, 40) this runs from (-50, 0) to (50, 40).
    return {-object.Pivot() * size, (1.0f - object.Pivot()) * size};
}

}  // namespace

std::optional<Vec3> Surface::HitInBounds(const Ray& ray, float margin) const {
    // Solves origin + distance * direction = position + x * right + y * up.
    const Mat4& matrix = Owner().WorldMatrix();
    const glm::mat3 axes{Vec3(matrix[0]), Vec3(matrix[1]), -ray.Direction};
    // A ray along the plane, or an object scaled to nothing, leaves no single solution to invert
    // for.
    if (std::abs(glm::determinant(axes)) < 1e-9f) return std::nullopt;
    const Vec3 solution = glm::inverse(axes) * (ray.Origin - Vec3(matrix[3]));
    const Rect bounds = Bounds();
    // A negative distance lies behind the ray's origin; the margin is in the object's own units.
    if (solution.z < 0 || !Rect{bounds.Min - margin, bounds.Max + margin}.Contains(solution)) return std::nullopt;
    return ray.At(solution.z);
}

const MaterialPtr& Graphic::OwnMaterial() {
    if (!material_ || !material_->IsOwned()) material_ = material_ ? material_->OwnedCopy() : Material().OwnedCopy();
    return material_;
}

TexturePtr Graphic::TextureOr(const TexturePtr& picture) const {
    const TexturePtr main = material_ ? material_->MainTexture() : nullptr;
    return main ? main : picture;
}

Rect Sprite::Bounds() const { return RectOrSize(Owner(), Picture ? Picture->NativeSize() : Vec2(0)); }

void Sprite::Draw(Painter& painter) {
    const Vec2 flip(FlipX, FlipY);
    painter.Begin(*this, TextureOr(Picture));
    painter.Quad(Bounds(), {flip, 1.0f - flip});
}

Rect Mesh::Bounds() const { return RectOrSize(Owner(), Vec2(1)); }

void Mesh::Draw(Painter& painter) {
    painter.Begin(*this, TextureOr(nullptr));
    painter.Quad(Bounds(), {{Uv.x, Uv.y}, {Uv.z, Uv.w}});
}

}  // namespace Engine

/*
 * Turns rectangles into clip-space vertices grouped in batches. Begin fixes the space, texture,
 * tint and material; Quad and FreeQuad project their corners and pass them to Add, which drops
 * what cannot be seen and appends the rest to the draw list. The pixel methods read the same
 * matrix, so their answers hold for the space set last.
 */
#include "engine/render/painter.h"

namespace Engine {
namespace {

std::uint8_t ToByte(float level) { return static_cast<std::uint8_t>(std::clamp(level, 0.0f, 1.0f) * 255 + 0.5f); }

}  // namespace

void Painter::Begin(const Graphic& graphic, TexturePtr texture, Color tint) {
    SetSpace(graphic.Owner().WorldMatrix());
    texture_ = std::move(texture);
    tint_ = inherited_tint_ * tint;
    const Material* material = graphic.SharedMaterial();
    additive_ = graphic.Blend == BlendMode::Additive || (material && material->Blend == BlendMode::Additive);
    custom_ = material && material->Program ? material : nullptr;
    if (material && !custom_) {
        // Folded into the vertices, so that plain materials share batches whatever their properties.
        tint_ = tint_ * material->GetColor("_Color") * material->GetColor("_TintColor");
        tint_.a *= material->GetFloat("_Alpha", 1);
        uv_space_ = {material->TextureOffset, material->TextureOffset + material->TextureScale};
    }
}

void Painter::Quad(const Rect& place, const Rect& uv, Color color) {
    if (place.Min.x == place.Max.x || place.Min.y == place.Max.y) return;
    const Vec4 left = to_clip_[3] + to_clip_[0] * place.Min.x, right = to_clip_[3] + to_clip_[0] * place.Max.x;
    const Vec4 bottom = to_clip_[1] * place.Min.y, top = to_clip_[1] * place.Max.y;
    Add({left + bottom, right + bottom, right + top, left + top}, uv, color);
}

void Painter::FreeQuad(const std::array<Vec3, 4>& corners, const Rect& uv, Color color) {
    std::array<Vec4, 4> projected;
    for (int i = 0; i < 4; ++i) projected[i] = to_clip_ * Vec4(corners[i], 1);
    Add(projected, uv, color);
}

bool Painter::IsOutsideClip(const std::array<Vec4, 4>& corners) const {
    // Brings the clip from window pixels to the range -1 to 1: in a window 800 wide, x = 200
    // becomes -0.5.
    const Vec2 scale = 2.0f / Vec2(list_.WindowSize);
    const Vec2 low = clip_.Min * scale - 1.0f, high = clip_.Max * scale - 1.0f;
    // One bit for each side; a bit left after all four corners means that the whole quad is beyond
    // that side. Comparing with side * w avoids a division by w.
    int common_sides = 0b1111;
    for (const Vec4& c : corners) {
        common_sides &=
            (c.x < low.x * c.w) | (c.x > high.x * c.w) << 1 | (c.y < low.y * c.w) << 2 | (c.y > high.y * c.w) << 3;
    }
    return common_sides != 0;
}

void Painter::Add(const std::array<Vec4, 4>& corners, const Rect& uv, Color color) {
    color = color * tint_;
    const float alpha = std::min(color.a, 1.0f);
    // Written as a negation so that a NaN alpha is dropped too; an alpha below the limit would
    // round to byte 0.
    if (!(alpha > 0.5f / 255) || IsOutsideClip(corners)) return;

    auto& batches = list_.Batches;
    // Only the last batch may grow, or quads would be drawn out of order. Blend is not compared,
    // since it travels in the vertices.
    if (batches.empty() || batches.back().MainTexture != texture_ || batches.back().Custom != custom_ ||
        batches.back().Clip != clip_) {
        batches.push_back({texture_, custom_, clip_, static_cast<int>(list_.Vertices.size() / 4)});
    }
    ++batches.back().QuadCount;

    // Colour is stored multiplied by alpha: red 1 at alpha 0.5 gives bytes 128 and 128, or 128 and
    // 0 when additive.
    const std::array tint{ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                          ToByte(additive_ ? 0 : alpha)};
    const Vec2 low = uv_space_.At(uv.Min), high = uv_space_.At(uv.Max);
    const Vec2 uvs[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    for (int i = 0; i < 4; ++i) list_.Vertices.push_back({corners[i], uvs[i], tint});
}

float Painter::PixelsPerUnit() const {
    const float w = to_clip_[3].w;
    // Clip space spans 2 across the window, hence the half.
    return w > 0 ? glm::length(Vec2(to_clip_[1]) * Vec2(list_.WindowSize)) / (2 * w) : 0;
}

bool Painter::IsUpright() const {
    const float slant =
        std::abs(to_clip_[0].y) + std::abs(to_clip_[1].x) + std::abs(to_clip_[0].w) + std::abs(to_clip_[1].w);
    // A mirrored space fails as well, because the right side is then negative.
    return slant < 1e-4f * std::min(to_clip_[0].x, to_clip_[1].y);
}

Vec2 Painter::SnapToPixel(Vec2 point) const {
    const Vec2 half_window = Vec2(list_.WindowSize) / 2.0f;
    const Vec2 pixels_per_unit = Vec2(to_clip_[0].x, to_clip_[1].y) * half_window / to_clip_[3].w;
    const Vec2 origin = (Vec2(to_clip_[3]) / to_clip_[3].w + 1.0f) * half_window;
    // With the origin at pixel 100.3 and 2 pixels a unit, 5 falls on 110.3, rounds to 110 and
    // comes back as 4.85.
    return (glm::round(origin + point * pixels_per_unit) - origin) / pixels_per_unit;
}

}  // namespace Engine

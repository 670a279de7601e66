#pragma once

#include "engine/render/material.h"
#include "engine/render/visual.h"

namespace Engine {

// The base of everything that is drawn: sprites, meshes, images, texts, particles and figures.
class Graphic : public Surface {
public:
    Color Tint;
    int SortingOrder = 0;  // added to its object's order
    bool RaycastTarget = false;
    BlendMode Blend = BlendMode::Alpha;  // additive if either this or the material says so

    // This graphic's own copy of its material, made at the first call, so that changing it changes no other graphic.
    const MaterialPtr& OwnMaterial();
    const Material* SharedMaterial() const { return material_.get(); }
    void SetMaterial(MaterialPtr material) { material_ = std::move(material); }

    int OwnOrder() const override { return SortingOrder; }
    std::optional<Vec3> HitBy(const Ray& ray) const override { return RaycastTarget ? HitInBounds(ray) : std::nullopt; }

protected:
    // The material's main texture if it has one, otherwise the graphic's own picture.
    TexturePtr TextureOr(const TexturePtr& picture) const;

private:
    MaterialPtr material_;

    ENGINE_MEMBERS(Graphic, Surface, Tint, SortingOrder, RaycastTarget, Blend, material_)
};

// A picture at its own size, or stretched over the object's rectangle if that has a size. With a size and no picture
// it is a plain rectangle.
class Sprite : public Graphic {
public:
    TexturePtr Picture;
    bool FlipX = false, FlipY = false;

    Rect Bounds() const override;
    void Draw(Painter& painter) override;

    ENGINE_MEMBERS(Sprite, Graphic, Picture, FlipX, FlipY)
};

// A quad painted by its material: the object's rectangle, or one unit square if that has no size. Give the object a
// Facing to make it one-sided.
class Mesh : public Graphic {
public:
    Vec4 Uv{0, 0, 1, 1};  // left, bottom, right, top

    Rect Bounds() const override;
    void Draw(Painter& painter) override;

    ENGINE_MEMBERS(Mesh, Graphic, Uv)
};

}  // namespace Engine

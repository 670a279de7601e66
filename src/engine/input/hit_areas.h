#pragma once

#include "engine/render/visual.h"

namespace Engine {

// Takes the pointer over its object's rectangle without drawing anything.
class HitArea : public Surface {
public:
    float Margin = 0;  // added all round, for small controls

    std::optional<Vec3> HitBy(const Ray& ray) const override { return HitInBounds(ray, Margin); }

    ENGINE_MEMBERS(HitArea, Surface, Margin)
};

// Takes the pointer within a box. Among hits of one order, the nearest box comes first.
class BoxCollider : public Surface {
public:
    Vec3 Center{0};
    Vec3 Size{1};

    std::optional<Vec3> HitBy(const Ray& ray) const override;
    bool IsSolid() const override { return true; }
    Rect Bounds() const override { return {Center - Size / 2.0f, Center + Size / 2.0f}; }

    ENGINE_MEMBERS(BoxCollider, Surface, Center, Size)
};

}  // namespace Engine

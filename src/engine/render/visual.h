#pragma once

#include <optional>

#include "engine/render/view.h"
#include "engine/scene/object.h"

namespace Engine {

class Painter;
class Stage;
class Surface;

// What an object hands down to its descendants while the tree is walked for drawing or for a pointer test.
struct Appearance {
    Color Tint;
    Layer OnLayer = Layer::Default;
    int Order = 0;
    float Depth = 0;
    bool TakesPointer = true;
    int Canvas = -1;  // the stage's viewport that alone shows it; otherwise the cameras do
    int Clip = -1;    // the stage's innermost clip
    const Object* Sided = nullptr;
};

// A component that has a say in what is drawn.
class Visual : public Component {
public:
    Visual* AsVisual() final { return this; }

    // Changes how its object and the descendants appear.
    virtual void Affect(Appearance&, Stage&) {}
    virtual Surface* AsSurface() { return nullptr; }
};

// Something that has a place in the drawing order: it may be drawn, be hit by the pointer, or both.
class Surface : public Visual {
public:
    Surface* AsSurface() final { return this; }

    virtual int OwnOrder() const { return 0; }
    virtual void Draw(Painter&) {}
    // The world point at which the pointer's ray hits it.
    virtual std::optional<Vec3> HitBy(const Ray&) const { return std::nullopt; }
    // Whether a hit is sorted by the z of its point instead of by its place in the drawing order.
    virtual bool IsSolid() const { return false; }
    // In the object's own space.
    virtual Rect Bounds() const { return Owner().LocalRect(); }

protected:
    std::optional<Vec3> HitInBounds(const Ray& ray, float margin = 0) const;
};

}  // namespace Engine

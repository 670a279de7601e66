#pragma once

#include "engine/render/visual.h"

namespace Engine {

// Gives its object the size of the screen in world units, for children to anchor to.
class Canvas : public Visual {
public:
    // With a depth the canvas needs no camera: it alone draws its descendants, flat, in that place among the cameras.
    // Without one the cameras draw them like any other object.
    std::optional<int> Depth;

    // 1 keeps the height at 1024 units, 0 the width at 576.
    float Match() const { return match_; }
    void SetMatch(float match);

    void Affect(Appearance& look, Stage& stage) override;

protected:
    void OnWake() override { SetMatch(match_); }

private:
    float match_ = 1;

    ENGINE_MEMBERS(Canvas, Visual, Depth, match_)
};

// Fades its object with all descendants, and can let the pointer pass through them.
class Group : public Visual {
public:
    float Alpha = 1;
    bool TakesPointer = true;

    void Affect(Appearance& look, Stage&) override {
        look.Tint.a *= Alpha;
        look.TakesPointer &= TakesPointer;
    }

    ENGINE_MEMBERS(Group, Visual, Alpha, TakesPointer)
};

// Clips drawing and the pointer, for its object and all descendants, to the object's rectangle as it lies on screen.
class Mask : public Visual {
public:
    void Affect(Appearance& look, Stage& stage) override;
};

}  // namespace Engine

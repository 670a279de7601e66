#pragma once

#include <string_view>

#include "engine/prelude.h"

// Turns the raw pointer, wherever it is, into clicks, swipe directions and drag offsets for a subclass.
// A press stays a click until it has been dragged for a tenth of a second.
class SlideVector : public Component {
public:
    enum class slideVector { nullVector, up, down, Horizontal, left, right };

protected:
    virtual void onDataClick() {}
    // "left" or "right" once; "up" or "down" at every turn of a gesture that began vertically.
    virtual void onSlideVector(std::string_view) {}
    // A quarter of the way travelled upwards, or leftwards, along the gesture's first direction.
    virtual void onSlideDragY(float) {}
    virtual void onSlideDragX(float) {}
    // The flags say whether the pointer ended well away from its start: vertically, and horizontally.
    virtual void StopSlideDrag(slideVector, bool /*CardActionX*/, bool /*CardActionY*/) {}

    void OnEnable() override;
    void OnDisable() override { Engine::Pointer::OnGesture().Remove(this); }

    // How far a dragged thing follows the finger.
    static float Nudge(float drag) { return std::clamp(drag, -10.0f, 10.0f); }
    static constexpr float kSpringSeconds = 0.2f;

private:
    void OnGesture(Engine::Gesture gesture);
    void Sample(Vec2 travel);
    void CkVector(slideVector direction);
    void Release(Vec2 travel);

    Vec2 touch_first_{0};
    slideVector current_ = slideVector::nullVector;
    slideVector first_ = slideVector::nullVector;
    float timer_ = 0;
    bool is_click_ = false;
};

#pragma once

#include "engine/prelude.h"

// Detects swipes anywhere on the screen, and reports how far the finger has travelled vertically.
class MapSlideVector : public Component {
public:
    // `right` is a move towards smaller x, and `left` one towards larger x.
    enum class slideVector { nullVector, up, down, left, right };

    float offsetTime = 0.1f;     // seconds of dragging between two looks at the direction
    float SlidingDistance = 80;  // the dead band, in screen points

protected:
    // Once for each direction entered, measured from the press.
    virtual void onSlideVector(slideVector) {}
    // A quarter of the way from the press; positive above it.
    virtual void onSlideDrag(float) {}
    virtual void StopSlideDrag() {}

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnGesture(Engine::Gesture gesture);
    void Evaluate();
    slideVector Direction() const;

    Vec2 touchFirst{0}, touchSecond{0};
    slideVector currentVector = slideVector::nullVector;
    float timer = 0;
    bool SMove = false;

    ENGINE_MEMBERS(MapSlideVector, Component, offsetTime, SlidingDistance)
};

/*
 * Turns the pointer's gestures into swipe directions and a vertical drag distance while the
 * component is enabled. Drag events store the position and, at intervals, evaluate the direction;
 * the distance is reported on each update from the first evaluation until the release.
 */
#include "story/map/map_slide_vector.h"

using Engine::Gesture;

void MapSlideVector::OnEnable() {
    Engine::Pointer::OnGesture().Add(this, [this](Gesture gesture) { OnGesture(gesture); });
}

void MapSlideVector::OnDisable() { Engine::Pointer::OnGesture().Remove(this); }

void MapSlideVector::OnUpdate() {
    if (SMove) onSlideDrag((touchFirst.y - touchSecond.y) * 0.25f);
}

void MapSlideVector::OnGesture(Gesture gesture) {
    touchSecond = gesture.Position;
    switch (gesture.What) {
        case Gesture::Kind::Down:
            touchFirst = gesture.Position;
            break;
        case Gesture::Kind::Drag:
            timer += Time::Delta();
            if (timer > offsetTime) Evaluate();
            break;
        case Gesture::Kind::Up:
            SMove = false;
            currentVector = slideVector::nullVector;
            StopSlideDrag();
            break;
    }
}

void MapSlideVector::Evaluate() {
    SMove = true;
    // `currentVector` outlives a return to the dead band, so the same direction is reported again
    // only after another direction or a release.
    if (const slideVector direction = Direction(); direction != slideVector::nullVector) {
        if (direction == currentVector) return;
        currentVector = direction;
        onSlideVector(direction);
    }
    timer = 0;
}

MapSlideVector::slideVector MapSlideVector::Direction() const {
    // With a band of 80, a drag from (300, 300) to (200, 300) gives a difference and a sum of 100,
    // so `right`; one to (300, 200) gives -100 and 100, so `up`.
    const Vec2 back = touchFirst - touchSecond;
    const float difference = back.x - back.y, sum = back.x + back.y;
    const float band = SlidingDistance;
    if (difference > band && sum > -band) return slideVector::right;
    if (difference < -band && sum < -band) return slideVector::left;
    if (difference < -band && sum > band) return slideVector::up;
    if (difference > band && sum < -band) return slideVector::down;
    return slideVector::nullVector;
}

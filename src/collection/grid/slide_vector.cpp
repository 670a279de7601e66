/*
 * Turns raw pointer gestures into a click, a running drag along one axis, and a final direction.
 * The first sampled direction picks the axis, and with it the drag hook that is called until the
 * release. Subclasses act through the hooks; the state here is cleared at the release, ready for
 * the next gesture.
 */
#include "collection/grid/slide_vector.h"

namespace {

using enum SlideVector::slideVector;

constexpr float kSampleSeconds = 0.1f;
constexpr float kDragShare = 0.25f;
constexpr float kSwipePixels = 30;

// `travel` is positive leftwards and upwards.
SlideVector::slideVector DirectionOf(Vec2 travel) {
    const Vec2 reach = glm::abs(travel);
    if (reach.x > reach.y) return travel.x > 0 ? left : right;
    if (reach.y > reach.x) return travel.y > 0 ? up : down;
    // Equal reach on both axes, as with no movement at all, gives no direction.
    return nullVector;
}

bool IsVertical(SlideVector::slideVector direction) { return direction == up || direction == down; }

}  // namespace

void SlideVector::OnEnable() {
    Engine::Pointer::OnGesture().Add(this, [this](Engine::Gesture gesture) { OnGesture(gesture); });
}

void SlideVector::OnGesture(Engine::Gesture gesture) {
    using Kind = Engine::Gesture::Kind;
    if (gesture.What == Kind::Down) {
        touch_first_ = gesture.Position;
        is_click_ = true;
        return;
    }
    // From a press at (300, 200) to (220, 190) the travel is (80, 10), which is left; once that is
    // sampled, onSlideDragX gets 80 * 0.25 = 20.
    const Vec2 travel = touch_first_ - gesture.Position;
    if (IsVertical(first_)) {
        onSlideDragY(travel.y * kDragShare);
    } else if (first_ != nullVector) {
        onSlideDragX(travel.x * kDragShare);
    }
    gesture.What == Kind::Drag ? Sample(travel) : Release(travel);
}

void SlideVector::Sample(Vec2 travel) {
    timer_ += Time::Delta();
    if (timer_ <= kSampleSeconds) return;
    is_click_ = false;
    const slideVector direction = DirectionOf(travel);
    if (direction == current_) return;
    CkVector(direction);
    timer_ = 0;
}

void SlideVector::CkVector(slideVector direction) {
    if (current_ == nullVector) {
        current_ = first_ = direction;
        if (direction == left || direction == right) onSlideVector(direction == left ? "left" : "right");
    }
    // A gesture that began sideways keeps its first direction. One that began vertically follows
    // the pointer, so up and then left is released as left.
    if (!IsVertical(first_)) return;
    current_ = direction;
    if (IsVertical(direction)) onSlideVector(direction == up ? "up" : "down");
}

void SlideVector::Release(Vec2 travel) {
    if (is_click_) return onDataClick();
    first_ = nullVector;
    StopSlideDrag(std::exchange(current_, nullVector), std::abs(travel.y) > kSwipePixels,
                  std::abs(travel.x) > kSwipePixels);
}

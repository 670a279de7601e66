/*
 * Turns drags, wheel steps and leftover speed into a new local position of the content. The ways
 * of moving it take their range from Limits and end in MoveContent, which holds a locked axis
 * still and raises OnScrolled. While a drag lasts, OnLateUpdate only measures its speed;
 * afterwards it uses that speed to glide and to spring back.
 */
#include "engine/ui/scroll_view.h"

#include "engine/world.h"

namespace Engine {
namespace {

constexpr float kWheelStep = 60;
constexpr float kGiveBeyondEnd = 0.3f;
// Rates of exponential decay, per second.
constexpr float kGlideFriction = 3;
constexpr float kSpring = 14;
constexpr float kSpeedSmoothing = 25;

}  // namespace

Rect ScrollView::Limits() const {
    // The content's size may be out of date until its layout has run, and the limits depend on it.
    Content->UpdateLayout();
    const Rect view = Content->Parent()->LocalRect(), content = Content->LocalRect();
    const Vec2 scale = Content->LocalScale();
    // A view from 0 to 100 and content from 0 to 300 give offsets from -200 to 0. Content only 50
    // long gives 50 to 0, a reversed range, which the loop collapses to one resting point.
    Rect limits{view.Max - content.Max * scale, view.Min - content.Min * scale};
    for (int axis = 0; axis < 2; ++axis) {
        if (limits.Min[axis] > limits.Max[axis]) limits.Min[axis] = limits.Max[axis] = view.At(Content->Pivot())[axis];
    }
    return limits;
}

void ScrollView::MoveContent(Vec2 offset) {
    const Vec2 before = Offset();
    offset = {Horizontal ? offset.x : before.x, Vertical ? offset.y : before.y};
    // Keeps OnScrolled quiet while the content rests, since OnLateUpdate comes here every frame.
    if (glm::distance(offset, before) < 1e-3f) return;
    Content->SetLocalPosition(Vec3(offset, Content->LocalPosition().z));
    OnScrolled();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    // The highest offset shows the content's left or bottom end, hence the subtraction from Max.
    // The floor avoids dividing by zero when there is nothing to scroll.
    return (limits.Max - Offset()) / glm::max(limits.Size(), 1e-3f);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    StopMovement();
    MoveContent(Limits().At(1.0f - position));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging_ = true;
    StopMovement();
    last_offset_ = Offset();
    grip_ = event.PointIn(*Content->Parent()) - Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // OnDisable may have ended the drag while the pointer is still down.
    if (!dragging_) return;
    const Rect limits = Limits();
    const Vec2 wanted = event.PointIn(*Content->Parent()) - grip_;
    // Past an end the content follows at 0.3 of the distance: pulled 100 too far, it moves 30.
    MoveContent(glm::mix(glm::clamp(wanted, limits.Min, limits.Max), wanted, kGiveBeyondEnd));
}

void ScrollView::OnWheel(const PointerEvent& event) {
    const Rect limits = Limits();
    StopMovement();
    const Vec2 step = (Vertical ? Vec2(0, -1) : Vec2(1, 0)) * kWheelStep * event.Wheel;
    MoveContent(glm::clamp(Offset() + step, limits.Min, limits.Max));
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::Delta();
    if (!Content || seconds <= 0) return;
    auto kept_by = [&](float rate) { return std::exp(-rate * seconds); };
    if (dragging_) {
        const Vec2 speed = (Offset() - last_offset_) / seconds;
        last_offset_ = Offset();
        // An exponential average, so the smoothing does not depend on the frame rate; at 60 frames
        // a second about 0.66 of the old speed is kept.
        velocity_ = glm::mix(speed, velocity_, kept_by(kSpeedSmoothing));
        return;
    }

    const Rect limits = Limits();
    const Vec2 glided = Offset() + velocity_ * seconds, inside = glm::clamp(glided, limits.Min, limits.Max);
    // Beyond an end the speed dies at 28 per second instead of 3, so the spring in the next line
    // soon wins over the glide.
    velocity_ *= kept_by(glided == inside ? kGlideFriction : 2 * kSpring);
    MoveContent(glm::mix(inside, glided, kept_by(kSpring)));
}

}  // namespace Engine

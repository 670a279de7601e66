/*
 * Turns raw pointer events into gestures and shows an effect at each new touch. A press starts
 * timed routines for the hold events that have listeners, and the release stops them. A drag or a
 * completed hold sets a shared flag, which outlives the release so that the click after it can be
 * suppressed; the next press clears it.
 */
#include "shell/widgets/event_listeners.h"

#include "shell/widgets/tool_script.h"
#include "visual_effects/catalogue/effect_classified_singleton.h"

namespace {

constexpr double kDoubleClickSeconds = 0.3;
constexpr double kLongPressSeconds = 0.2;
constexpr double kStartPressSeconds = 0.15;
constexpr double kPressSeconds = 0.45;

Ref<TouchEffectManager> touch_effect_manager;

}  // namespace

void TTEventListener::OnStart() {
    const bool is_ui = Owner().Get<Image>() || Owner().Get<Text>();
    if (is_ui) Owner().Get<Graphic>()->RaycastTarget = true;
}

void TTEventListener::OnPointerDown(const PointerEvent& event) {
    if (onLongPress) StartRoutine(WatchLongPress());
    if (onPress) StartRoutine(WatchPress());
    onDown(event);
    is_drag_ = false;
}

void TTEventListener::OnPointerUp(const PointerEvent& event) {
    StopRoutines();
    onUp(event);
}

void TTEventListener::OnPointerClick(const PointerEvent& event) {
    if (onDoubleClick) CountClick();
    const bool was_another_gesture = is_drag_ && (onDrag || onPress || onLongPress);
    if (!was_another_gesture) onClick(event);
}

void TTEventListener::OnDrag(const PointerEvent& event) {
    is_drag_ = true;
    onDrag(event);
}

void TTEventListener::CountClick() {
    // A completed pair resets the count, so a third quick click starts a new pair: clicks at 0,
    // 0.2 and 0.4 seconds raise one double click, at 0.2.
    const bool is_second = click_count_ > 0 && Time::Now() - click_time_ < kDoubleClickSeconds;
    click_count_ = is_second ? 0 : 1;
    click_time_ = Time::Now();
    if (is_second) onDoubleClick(Owner());
}

Routine TTEventListener::WatchLongPress() {
    const double start = Time::Now();
    co_await Until([&] { return Time::Now() - start > kLongPressSeconds; });
    // This loop has no end of its own; it runs until a release or disabling stops the routines.
    for (;;) {
        is_drag_ = true;
        onLongPress(Owner());
        co_await NextFrame();
    }
}

Routine TTEventListener::WatchPress() {
    const double start = Time::Now();
    co_await Until([&] { return Time::Now() - start > kStartPressSeconds; });
    onStartPress(Owner());
    co_await Until([&] { return Time::Now() - start > kPressSeconds; });
    // The flag is set only now, so letting go after 0.3 seconds, past onStartPress, still counts
    // as a click unless a long press or drag has set it.
    is_drag_ = true;
    onPress(Owner());
}

TouchEffectManager& TouchEffectManager::Instance() {
    return Engine::PersistentSingleton(touch_effect_manager, "TouchEffectManager");
}

void TouchEffectManager::OnWake() {
    if (touch_effect_manager && touch_effect_manager != this) return Owner().Destroy();
    touch_effect_manager = this;
    Owner().MakePersistent();
}

void TouchEffectManager::OnUpdate() {
    const bool was_touch = std::exchange(is_touch_, Engine::Pointer::WentDown());
    if (!is_touch_ || was_touch) return;
    // The effect lies on a canvas of its own above everything, so no scene's camera has a say in where the finger is.
    const Vec3 point = ToolScript::GetWorldPos(Engine::Pointer::Position(), nullptr);
    EffectClassifiedSingleton::Instance().Classified("TouchEffect", point, point);
}

/*
 * Turns pointer events into control states, values and change events. State is stored before
 * anyone is told, and setting what is already there raises nothing.
 */
#include "engine/ui/controls.h"

namespace Engine {

void Control::Affect(Appearance& look, Stage&) {
    const bool pressed = pressed_ && inside_;
    // A press shows only while the pointer is inside, and being off outranks it.
    const TexturePtr picture = !Interactable ? DisabledPicture : pressed ? PressedPicture : nullptr;
    if (PressedPicture || DisabledPicture) {
        if (const Ref<Image> image = Target ? Target : Owner().Get<Image>()) image->StandIn = picture;
    }
    if (!picture) look.Tint = look.Tint * (!Interactable ? DisabledTint : pressed ? PressedTint : kWhite);
}

void Toggle::SetOn(bool on) {
    // The state changes first, so a handler that sets the same value again stops here. The others
    // in the group go off, with their own events, before this one reports.
    if (std::exchange(is_on_, on) == on) return;
    ShowMark();
    if (on && ExclusiveIn) {
        for (const Ref<Toggle>& other : ExclusiveIn->GetAllInChildren<Toggle>()) {
            if (other && other != this) other->SetOn(false);
        }
    }
    OnChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // In a group a click on the toggle that is on leaves it on.
    if (Interactable) SetOn(!is_on_ || ExclusiveIn);
}

void Toggle::ShowMark() {
    if (Mark) Mark->SetActive(is_on_);
}

void Slider::SetValue(float value) {
    // Clamping comes last, so rounding can't carry the value out of the range.
    value = std::max(Min, std::min(WholeNumbers ? std::round(value) : value, Max));
    const bool changed = std::exchange(value_, value) != value;
    ShowValue();
    if (changed) OnChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    // Measured in the handle's parent, the rectangle its anchors refer to.
    const Object& track = Handle ? *Handle->Parent() : Owner();
    const Rect length = track.LocalRect();
    if (!Interactable || length.Size().x <= 0) return;
    SetValue(Lerp(Min, Max, (event.PointIn(track).x - length.Min.x) / length.Size().x));
}

void Slider::ShowValue() {
    // An empty range would divide by zero and counts as 0.
    const float share = Max > Min ? (value_ - Min) / (Max - Min) : 0;
    if (Fill) Fill->SetAnchors({{0, 0}, {share, 1}});
    if (Handle) Handle->SetAnchors({{share, 0.5f}, {share, 0.5f}});
}

}  // namespace Engine

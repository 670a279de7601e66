#pragma once

#include "engine/input/pointer.h"
#include "engine/ui/image.h"

namespace Engine {

// The base of the controls that can be switched off. While pressed or off, it darkens its object with all
// descendants, without touching their own tints. One that is off still swallows the pointer.
class Control : public Visual, public PressHandler, public HoverHandler {
public:
    bool Interactable = true;
    Color PressedTint{0.78f, 0.78f, 0.78f};
    Color DisabledTint{0.55f, 0.55f, 0.55f};
    // Where given, the image shows these instead, and the tint above is left out.
    Ref<Image> Target;  // the object's own when empty
    TexturePtr PressedPicture, DisabledPicture;

    void OnPointerDown(const PointerEvent&) override { pressed_ = inside_ = true; }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
    void OnPointerEnter(const PointerEvent&) override { inside_ = true; }
    void OnPointerExit(const PointerEvent&) override { inside_ = false; }
    void Affect(Appearance& look, Stage&) override;

protected:
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
    bool inside_ = false;

    ENGINE_MEMBERS(Control, Visual, Interactable, PressedTint, DisabledTint, Target, PressedPicture, DisabledPicture)
};

class Button : public Control, public ClickHandler {
public:
    Event<> OnClick;

    void OnPointerClick(const PointerEvent&) override {
        if (Interactable) OnClick();
    }

    ENGINE_MEMBERS(Button, Control, OnClick)
};

// A switch. Of the toggles below one ExclusiveIn object, exactly one stays on.
class Toggle : public Control, public ClickHandler {
public:
    Ref<Object> Mark;  // active while it is on
    Ref<Object> ExclusiveIn;
    Event<bool> OnChanged;

    bool IsOn() const { return is_on_; }
    // Raises OnChanged when that changes it.
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnWake() override { ShowMark(); }

private:
    void ShowMark();

    bool is_on_ = false;

    ENGINE_MEMBERS(Toggle, Control, Mark, ExclusiveIn, OnChanged, is_on_)
};

// A value along a horizontal track; with Interactable off, a progress bar. The fill and the handle are anchored
// within their own parents.
class Slider : public Control, public DragHandler {
public:
    float Min = 0, Max = 1;
    bool WholeNumbers = false;
    Ref<Object> Fill, Handle;
    Event<float> OnChanged;

    Slider() { PressedTint = DisabledTint = kWhite; }

    float Value() const { return value_; }
    // Clamps the value, and raises OnChanged when it differs.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool WantsDrag() const override { return Interactable; }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnWake() override { ShowValue(); }

private:
    void ShowValue();

    float value_ = 0;

    ENGINE_MEMBERS(Slider, Control, Min, Max, WholeNumbers, Fill, Handle, OnChanged, value_)
};

}  // namespace Engine

#pragma once

#include <string>

#include "shell/audio/audio_manager.h"

// Plays one sound when its object is pressed and another when it is clicked.
class PressAndClickSound : public Component, public Engine::PressHandler, public Engine::ClickHandler {
public:
    void OnPointerDown(const PointerEvent&) override { PlaySound(press_); }
    void OnPointerClick(const PointerEvent&) override { PlaySound(click_); }

protected:
    PressAndClickSound(const char* press, const char* click) : press_(press), click_(click) {}

private:
    const char* press_;
    const char* click_;
};

class MainButtonClickSound : public PressAndClickSound {
public:
    MainButtonClickSound() : PressAndClickSound("Sound_UI_MainButton_Click", "Sound_UI_MainButton_Drop") {}
};

class SmallButtonClickSound : public PressAndClickSound {
public:
    SmallButtonClickSound() : PressAndClickSound(kSmallButtonClickSound, "Sound_UI_SmallButton_Drop") {}
};

// Plays a sound of the scene's choice whenever the button on its object is clicked.
class ButtonClickSound : public Component {
public:
    std::string Sound_ID;

    void Destroy() { Owner().Get<Button>()->OnClick.Remove(this); }

protected:
    void OnStart() override {
        Owner().Get<Button>()->OnClick.Add(this, [this] { PlaySound(Sound_ID); });
    }

    ENGINE_MEMBERS(ButtonClickSound, Component, Sound_ID)
};

// Lets a file bind a sound to any event: "Object:ActionToPlaySound(Sound_UI_Slide)".
class EventTriggerClickSound : public Component {
public:
    void ActionToPlaySound(const std::string& id) { PlaySound(id); }

    ENGINE_MEMBERS(EventTriggerClickSound, Component, ActionToPlaySound)
};

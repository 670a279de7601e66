#pragma once

#include <functional>
#include <string>

#include "engine/prelude.h"

// One portrait to choose on the player's panel.
class HeadButton : public Component, public Engine::ClickHandler {
public:
    using ChangeHead = std::function<void(const std::string& head_image_name)>;

    Ref<Image> HeadImage;
    Ref<Image> HeadBG;

    // `change_head` is the panel's, and is called when the portrait is clicked.
    void Init(std::string head_image_name, ChangeHead change_head);
    void OnPointerClick(const PointerEvent& event) override;

private:
    std::string head_image_name_;
    ChangeHead change_head_;

    ENGINE_MEMBERS(HeadButton, Component, HeadImage, HeadBG)
};

// One bar of a deck's mana curve.
class ManaDataCtrl : public Component {
public:
    Ref<Object> ManaLine;
    int ManaCardNum = 0;

    void initialize();
    // From 0, a square, to 1.
    void SetProportion(float proportion);

    ENGINE_MEMBERS(ManaDataCtrl, Component, ManaLine)
};

// Gives the graphic on its object the logo material of that name in the current language.
class LogoUI : public Component {
public:
    std::string MatName;

protected:
    void OnWake() override;

    ENGINE_MEMBERS(LogoUI, Component, MatName)
};

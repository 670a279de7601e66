#pragma once

#include <string>

#include "shell/windows/window_manager.h"

// The window "Setting".
class SettingControl : public ClientCore::Window {
public:
    // Asks first, then starts over at the login in that language.
    virtual void OnLanguageChangePressed(std::string code);
    void OnDevelopButtonPressed();
    void OnBackButtonPress();

protected:
    void OnWake() override { windowName = "Setting"; }

    ENGINE_MEMBERS(SettingControl, Window, OnLanguageChangePressed, OnDevelopButtonPressed, OnBackButtonPress)
};

// The window "LanguageSetting", which changes the language without asking.
class LanguageSettingControl : public SettingControl {
public:
    void OnLanguageChangePressed(std::string code) override;

protected:
    void OnWake() override { windowName = "LanguageSetting"; }
};

// The captions of either window.
class SettingUI : public Component {
public:
    Ref<Text> Option_UI_06, Option_UI_07, Option_UI_08, Option_UI_09, Option_UI_10;

protected:
    void OnWake() override;

    ENGINE_MEMBERS(SettingUI, Component, Option_UI_06, Option_UI_07, Option_UI_08, Option_UI_09, Option_UI_10)
};

// The credits scene "ThankYou".
class ThankYouControl : public Component {
public:
    void ExitButtonPress();

protected:
    void OnStart() override { Scenes::SetActive("ThankYou"); }

    ENGINE_MEMBERS(ThankYouControl, Component, ExitButtonPress)
};

// Uncovers the credits of the current language.
class ThankYouCtrl : public Component {
public:
    Ref<Object> Text_cht, Text_cn, Text_en, Text_jp;
    Ref<Image> Black;

protected:
    void OnStart() override;

    ENGINE_MEMBERS(ThankYouCtrl, Component, Text_cht, Text_cn, Text_en, Text_jp, Black)
};

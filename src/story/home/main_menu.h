#pragma once

#include <string>

#include "engine/prelude.h"

// The buttons of the bottom menu.
class MainmenuControl : public Component {
public:
    void OnJourneyModePressed();
    void OnArenaModePressed();
    void OnMissionPressed();
    void OnHomePressed();
    void OnEditDeckButtonPressed();
    void OnStoreButtonPressed();
    void OnSettingButtonPress();

    // Runs the action at once or, in the deck editor, when the player has confirmed the text.
    static void OnEditDeckSceneTakeSure(std::string text, Action action);

    ENGINE_MEMBERS(MainmenuControl, Component, OnJourneyModePressed, OnArenaModePressed, OnMissionPressed,
                   OnHomePressed, OnEditDeckButtonPressed, OnStoreButtonPressed, OnSettingButtonPress)
};

// The bottom menu's captions. It lights the tab of the active screen.
class MainmenuUI : public Component {
public:
    Ref<Image> Main_UI_08Image, Main_UI_02Image, Main_UI_16Image, Main_UI_03Image, Main_UI_04Image;
    Ref<Text> Main_UI_08, Main_UI_02, Main_UI_16, Main_UI_03, Main_UI_04;
    Color White;     // lit
    Color Original;  // unlit

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { LightTabs(); }
    void OnDisable() override { Scenes::OnActiveChanged().Remove(this); }

private:
    void LightTabs();

    ENGINE_MEMBERS(MainmenuUI, Component, Main_UI_08Image, Main_UI_02Image, Main_UI_16Image, Main_UI_03Image,
                   Main_UI_04Image, Main_UI_08, Main_UI_02, Main_UI_16, Main_UI_03, Main_UI_04, White, Original)
};

#pragma once

#include "shell/windows/window_manager.h"

// The title bar's window.
class TitleInfoWindos : public ClientCore::Window {
public:
    Ref<Object> BGObj;

    ENGINE_MEMBERS(TitleInfoWindos, Window, BGObj)
};

// The title bar's settings button.
class TitleInfoControl : public Component {
public:
    void OnSettingButtonPress();

    ENGINE_MEMBERS(TitleInfoControl, Component, OnSettingButtonPress)
};

// Shows the player's name, gold and diamonds, and follows the two currencies. A scene may leave out any text.
class ProcessTitleInfoControl : public Component {
public:
    Ref<Text> NameText;
    Ref<Text> GoldText;
    Ref<Text> DiamonText;
    Ref<Text> Store_Button_08;

    void GetData();

protected:
    void OnEnable() override;
    void OnStart() override { GetData(); }
    void OnDisable() override;

    ENGINE_MEMBERS(ProcessTitleInfoControl, Component, NameText, GoldText, DiamonText, Store_Button_08)
};

// The small print of the window "TestInfomation": the client's version.
class VersionLabel : public Component {
protected:
    void OnWake() override;
};

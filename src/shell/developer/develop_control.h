#pragma once

#include "shell/windows/window_manager.h"

// The hidden developer window "Develop".
class DevelopControl : public ClientCore::Window {
public:
    Ref<InputField> OnServerIPCusText;

    void DeleteSave();
    void OpenAllStage();
    void OnLanguageChangePressed(const std::string& language);
    void OnDevelopButtonPressed();
    void OnServerIPChange(const std::string& address);
    void OnServerIPCusChange() { OnServerIPChange(OnServerIPCusText->GetText()); }
    void OnTestLinkButton();
    void OnBackButtonPress();

    static void SureOnLanguageChange(const std::string& language);
    static void SureOnDevelopButton(const std::string& scene);
    // Leaves the screen and this window behind the curtain.
    static void OftenClose();

    ENGINE_MEMBERS(DevelopControl, ClientCore::Window, OnServerIPCusText, DeleteSave, OpenAllStage,
                   OnLanguageChangePressed, OnDevelopButtonPressed, OnServerIPChange, OnServerIPCusChange,
                   OnTestLinkButton, OnBackButtonPress)
};

// The window "TestLink", for trying the API connection by hand.
class TestLinkControl : public ClientCore::Window {
public:
    // Room for a typed message and for what the link says; the buttons use neither.
    Ref<InputField> msg;
    Ref<Text> console;

    void ConnectButton();
    void CloseButton();
    void SendButton();
    void OnBackButtonPress();

    ENGINE_MEMBERS(TestLinkControl, ClientCore::Window, msg, console, ConnectButton, CloseButton, SendButton,
                   OnBackButtonPress)
};

#pragma once

#include <string>

#include "shell/windows/window_manager.h"

// The base of the dialogs that show a title and a text.
class TextDialog : public ClientCore::Dialog {
public:
    Ref<Object> BGRTF;  // the body
    Ref<Text> TitleText;
    Ref<Text> ContentText;

    void SetText(std::string title, std::string content);

    ENGINE_MEMBERS(TextDialog, Dialog, BGRTF, TitleText, ContentText)
};

// The base of the dialogs that sound a warning and grow with their text.
class WarningDialog : public TextDialog {
protected:
    void OnWake() override;
    void OnStart() override { StartRoutine(FitToContent()); }

private:
    Routine FitToContent();
};

// A notice or a failure, with one button.
class AlertDialogControl : public WarningDialog {
public:
    Ref<Text> ButtonText;
    Ref<Object> WarningIcon;
    Ref<Object> MessageIcon;

    void SetText(std::string title, std::string content, std::string button_text, bool is_warning);
    void OnAcceptButtonPressed();

    ENGINE_MEMBERS(AlertDialogControl, WarningDialog, ButtonText, WarningIcon, MessageIcon, OnAcceptButtonPressed)
};

// A question with two buttons.
class ConfirmationDialogControl : public WarningDialog {
public:
    Ref<Text> CencelButtonText;
    Ref<Text> YesButtonText;

    using TextDialog::SetText;
    void SetText(std::string title, std::string content, std::string cancel_text, std::string yes_text);
    void OnAcceptButtonPressed() { Answer(OnAccept); }
    void OnCancelButtonPressed() { Answer(OnCancel); }

private:
    void Answer(const Action& action);

    ENGINE_MEMBERS(ConfirmationDialogControl, WarningDialog, CencelButtonText, YesButtonText, OnAcceptButtonPressed,
                   OnCancelButtonPressed)
};

// A long text to read, in a body of fixed size.
class MessageDialogControl : public TextDialog {
public:
    void OnAcceptButtonPressed();

    ENGINE_MEMBERS(MessageDialogControl, TextDialog, OnAcceptButtonPressed)
};

// The pop-up of a collected reward.
class BounsAlertDialogControl : public ClientCore::Dialog {
public:
    Ref<Text> TitleText;
    Ref<Text> MoneyText;
    Ref<Text> ConfirmText;
    Ref<Object> Pop;
    Ref<ParticleSystem> MissionBackEffect;

    // Shows the amount alone; title and button keep the texts of the scene.
    void SetText(const std::string& title, std::string money_text, const std::string& confirm_text);
    void OnAcceptButtonPressed();

    ENGINE_MEMBERS(BounsAlertDialogControl, Dialog, TitleText, MoneyText, ConfirmText, Pop, MissionBackEffect,
                   OnAcceptButtonPressed)
};

// A spinner that blocks the screen. In loop mode it runs OnOpen after the wait and stays until it is closed; otherwise
// it runs OnOpen first, and after the wait runs OnSuccess and closes itself.
class WaitingDialogControl : public ClientCore::Window {
public:
    Ref<Image> LoadingImg;
    Ref<Text> TitleText;
    std::string TextString;
    bool isWaitCallClose = false;
    float WaitTime = 0;
    Action OnOpen;
    Action OnSuccess;
    Action OnFail;  // never run: a caller's request has failure handling of its own

    void SetInit(std::string title, float wait_seconds) { SetInit(std::move(title), false, wait_seconds); }
    void SetInit(std::string title, bool loop, float wait_seconds);

protected:
    void OnWake() override { TitleText->SetText(""); }
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine RunActions();
    Routine SucceedAfterWait();
    Routine ShowDots();

    ENGINE_MEMBERS(WaitingDialogControl, Window, LoadingImg, TitleText)
};

// The same under a second name, for another look of the window.
class WaitingDialog1Control : public WaitingDialogControl {};

#pragma once

#include <string>

#include "engine/prelude.h"
#include "story/conversation/con_story_in_ctrl.h"

// The scene "StartScene": its windows, its two ways out and the hidden way into the developer window.
class StartSceneControl : public Component {
public:
    static constexpr int kDevelopPresses = 5;  // the press after these opens the window

    void OnDevelopButtonPress();
    void OnNext();
    void ToIndex();

protected:
    void OnStart() override;

private:
    int click_num_ = 0;

    ENGINE_MEMBERS(StartSceneControl, Component, OnDevelopButtonPress)
};

// The logo and its shadow, which fade out together.
class KYTHLogoCtrl : public Component {
public:
    Ref<Graphic> KYTHLogo;
    Ref<Graphic> KYTHLogoSW;

    void HideKYTHLogo(Action action);
    void OnGoAction() { Invoke(go_action_); }

private:
    Action go_action_;

    ENGINE_MEMBERS(KYTHLogoCtrl, Component, KYTHLogo, KYTHLogoSW, OnGoAction)
};

// The steps of the start scene: the logo on a first visit, then the chapter's opening text. It sits on the touch area.
class StartSceneCtrl : public Component, public Engine::PressHandler {
public:
    enum class Step { Busy = 0, Logo = 1, Narrated = 2 };

    Color TextColor;
    Ref<Image> BlackBG;
    Ref<Graphic> BG;
    Ref<::KYTHLogoCtrl> KYTHLogoCtrl;
    Ref<::ConStoryInCtrl> ConStoryInCtrl;
    Ref<Text> ClickText;
    Ref<StartSceneControl> startSceneScript;
    Ref<Object> Advice;
    Step ActStep = Step::Busy;

    void OnPointerDown(const PointerEvent&) override;

protected:
    void OnStart() override;

private:
    Routine Begin(bool first_run);
    void ChooseChapter();
    void LeaveLogo();
    void Step2();
    void FadeToConversation();

    std::string chapter_id_;
    std::string title_;
    std::string story_;

    ENGINE_MEMBERS(StartSceneCtrl, Component, TextColor, BlackBG, BG, KYTHLogoCtrl, ConStoryInCtrl, ClickText,
                   startSceneScript, Advice)
};

class StartSceneUI : public Component {
public:
    Ref<Text> Main_UI_10;

protected:
    void OnWake() override;

    ENGINE_MEMBERS(StartSceneUI, Component, Main_UI_10)
};

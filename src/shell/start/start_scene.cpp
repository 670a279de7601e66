/*
 * Runs the start scene as a chain of steps kept in ActStep. On a first run the logo waits for a
 * press and fades; on a return the logo is skipped and a short pause takes its place. Both ways
 * meet in Step2, which tells the chapter's story with speech. When the story is told, one more
 * press fades to black and opens the conversation screen. Presses during Busy only make a sound.
 */
#include "shell/start/start_scene.h"

#include "online/websocket_bridge.h"
#include "shell/game.h"

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kReturnPauseSeconds = 1;

}  // namespace

void StartSceneControl::OnStart() {
    Scenes::SetActive("StartScene");
    WindowUtils::OpenTestInfo();
    WindowUtils::OpenTouchEffect();
    PlayMainMusic();
}

void StartSceneControl::OnDevelopButtonPress() {
    // The count goes up inside this log call, so the line cannot be dropped without moving the
    // increment.
    Log::Info("clickNum: {}", ++click_num_);
    // The first kDevelopPresses presses do nothing visible; each one after that opens the window.
    if (click_num_ > kDevelopPresses) WindowUtils::OpenDevelop();
}

void StartSceneControl::OnNext() { WindowUtils::ChangeScreen("ChapterConversation"); }
void StartSceneControl::ToIndex() { WindowUtils::ChangeScreen("Index"); }

void KYTHLogoCtrl::HideKYTHLogo(Action action) {
    go_action_ = std::move(action);
    const auto show = [this](float alpha) {
        for (const Ref<Graphic>& part : {KYTHLogo, KYTHLogoSW}) part->OwnMaterial()->SetFloat("_Alpha", alpha);
    };
    // The action runs when the fade has ended, just before the two logo parts are deactivated.
    TweenValue(1.0f, 0, kFadeSeconds, show).SetEase(Ease::InCubic).OnComplete([this] {
        OnGoAction();
        for (const Ref<Graphic>& part : {KYTHLogo, KYTHLogoSW}) part->Owner().SetActive(false);
    });
}

void StartSceneCtrl::OnStart() {
    const bool first_run = MySingleton::Instance().FirstRun;
    // The advice is shown only on a first run in the language "cn".
    Advice->SetActive(first_run && ApplicationManager::Instance().Set_Language() == "cn");
    ConStoryInCtrl->Owner().SetActive(false);
    if (!first_run) {
        ClickText->Owner().SetActive(false);
        KYTHLogoCtrl->Owner().SetActive(false);
    }
    StartRoutine(Begin(first_run));
}

Routine StartSceneCtrl::Begin(bool first_run) {
    // After a login or a win, the stored progress is out of date until the server has answered.
    co_await Until([] { return !WebSocketBridge::IsStoryProgressPending(); });
    // Has to follow the wait, as it reads the progress that the server may have just changed.
    // Step2 needs the chapter chosen here.
    ChooseChapter();
    if (first_run) {
        ActStep = Step::Logo;
    } else {
        After(kReturnPauseSeconds, [this] { Step2(); });
    }
}

void StartSceneCtrl::ChooseChapter() {
    MySingleton& user = MySingleton::Instance();
    const ApplicationConfiguration& config = AppConfig();
    chapter_id_ = user.ChapterID();  // during practice this also sets the difficulty and the heroes
    // An ID without a story is replaced by the user's furthest chapter, and everything below uses
    // the replacement.
    if (!config.StoryData.GetStoryData(chapter_id_)) chapter_id_ = user.MaxNowChapterID();  // such as the arena's
    Log::Info("chapterID: {}", chapter_id_);
    Log::Info("MySingleton.Instance.PractiseOver: {:d}", user.PractiseOver());
    user.ChapterConversationChapterID = chapter_id_;

    // Looked up again because the ID may have changed. If this one has no story either, title and
    // text stay as they were.
    if (const auto* story = config.StoryData.GetStoryData(chapter_id_)) {
        title_ = "<size=42>" + story->SectionName + "</size> \n\n\n";
        story_ = story->MainPointBefore;
    }
    if (const auto* section = config.ChapterSection.GetTrget(chapter_id_)) {
        BG->SetMaterial(Assets::BackgroundMaterial.Load(section->IndexBackground));
    }
}

void StartSceneCtrl::OnPointerDown(const PointerEvent&) {
    PlaySound(kSmallButtonClickSound);
    if (ActStep == Step::Logo) {
        LeaveLogo();
    } else if (ActStep == Step::Narrated) {
        FadeToConversation();
    }
}

void StartSceneCtrl::LeaveLogo() {
    MySingleton& user = MySingleton::Instance();
    // FirstRun has to be read before it is cleared below. With the practice over on a first run,
    // the story is skipped and the index opens.
    if (user.PractiseOver() && user.FirstRun) {
        startSceneScript->ToIndex();
    } else {
        // Keeps a second press from starting another fade while the logo goes.
        ActStep = Step::Busy;
        ClickText->Owner().SetActive(false);
        KYTHLogoCtrl->HideKYTHLogo([this] { Step2(); });
    }
    user.FirstRun = false;
    Advice->SetActive(false);
}

void StartSceneCtrl::Step2() {
    PlayChapterSpeech(chapter_id_);
    ConStoryInCtrl->Initialize();
    ConStoryInCtrl->ShowStoryIn();
    // Called back by the story panel. Only from then on does a press lead to the next screen.
    ConStoryInCtrl->StoryInOpen(title_ + story_, TextColor, [this] {
        ActStep = Step::Narrated;
        ClickText->Owner().SetActive(true);
        SetLabel(ClickText, "Main_UI_11");
    });
}

void StartSceneCtrl::FadeToConversation() {
    // Without this a second press would start the fade again and change the screen twice.
    ActStep = Step::Busy;
    FadeTo(BlackBG, 1, kFadeSeconds).SetEase(Ease::InCubic).OnComplete([this] {
        Log::Info("進入下一頁");
        startSceneScript->OnNext();
    });
    // The speech fades over 1 second, as long as the screen takes to turn black, so both end
    // together.
    AudioManager::Instance().StopSpeak();
}

// Fills the label fields by their names, so renaming a field changes the text key it asks for.
void StartSceneUI::OnWake() { FillLabels(*this); }

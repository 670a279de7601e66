/*
 * Plays the opening of a story section and leads on to the conversation. OnWake() hides the parts
 * and loads the texts, OnStart() fades the parts in and opens the text box, and the opened box
 * calls BeginBriefing(), which starts the speech and scrolls the text. onSkip() runs the closing,
 * and when its move of the background is done, OnNext() changes the screen.
 */
#include "story/intro/story_intro.h"

#include <algorithm>

#include "shell/game.h"
#include "story/story_texts.h"

using Engine::kClear;

namespace {

// The durations and delays below are multiples of this, so a larger value slows the whole scene.
constexpr float kSpeed = SpeedManager::StorySceneSpeed;
constexpr float kBoxHeight = 330;
constexpr float kScrollRunUp = 80;
// The scroll covers 8 units in each kSpeed, whatever the length of the text.
constexpr float kScrollSecondsPerUnit = 0.125f * kSpeed;
constexpr Vec3 kBackgroundShift{128, 0, 0};
constexpr char kBoxOpening[] = "StoryIn";

}  // namespace

void StorySceneControl::OnStart() {
    Scenes::SetActive("Story");
    WindowUtils::OpenTestInfo();
}

void StorySceneControl::OnNext() { WindowUtils::ChangeScreen("ChapterConversation"); }

void StorySceneUI::OnWake() { FillLabels(*this); }

void StoryLoadAni::OnWake() {
    for (const Ref<Graphic>& logo : Logos) logo->OwnMaterial()->SetFloat("_Alpha", 0);
    StoryBG->OwnMaterial()->SetFloat("_Visible", 0);
    // The scene's own colours are kept for OnStart(), which fades back to them from transparent
    // white.
    GradientUpColor = std::exchange(GradientUp->Tint, Engine::kWhite.WithAlpha(0));
    GradientDownColor = std::exchange(GradientDown->Tint, Engine::kWhite.WithAlpha(0));
    for (const Ref<Image>& line : {index_LineUp, index_LineDown}) line->Owner().SetActive(false);
    for (const Ref<Text>& text : {SectionName, MainPoint}) text->Owner().SetActive(false);
    // Stays off until the automatic scroll has ended or OnStopMov() has stopped it.
    MaskScroll->SetEnabled(false);

    Log::Info("帶入chapter/section");
    MySingleton& user = MySingleton::Instance();
    chapterID = AppConfig().ChapterSection.GetSection(user.Chapter, user.Section).ChapterID;
    if (user.ChapterConversationChapterID.empty()) user.ChapterConversationChapterID = chapterID;  // started directly
    const JsonCollection::StoryData texts = StoryTextsOf(chapterID);
    SectionName->SetText(texts.SectionName);
    MainPoint->SetText("\n\n" + texts.MainPointBefore + "\n\n");
}

void StoryLoadAni::OnStart() {
    TweenMaterial(StoryBG, "_Visible", 1.0f, 2 * kSpeed);
    BGMov->SetLocalPosition(kBackgroundShift);
    MoveLocalTo(BGMov, Vec3(0), 10 * kSpeed);
    TintTo(GradientUp, GradientUpColor, 3 * kSpeed).SetDelay(0.5f * kSpeed);
    TintTo(GradientDown, GradientDownColor, 3 * kSpeed).SetDelay(kSpeed);
    FadeLogos(1, kSpeed);
    FadeIn(SectionName, 2 * kSpeed);
    FadeIn(index_LineUp, 2.5f * kSpeed);
    FadeIn(index_LineDown, 2.5f * kSpeed);
    StoryIn->SetSizeDelta(Vec2(0));
    // The box opens from 2.75 to 5.75 kSpeed, and only then does the briefing begin. The id lets
    // onSkip() stop it.
    ResizeTo(StoryIn, {0, kBoxHeight}, 3 * kSpeed).SetDelay(2.75f * kSpeed).SetId(kBoxOpening).OnComplete([this] {
        BeginBriefing();
    });
    Log::Info("StoryLoadAni Skip按鈕 直接打開");
    MoreBtn->Interactable = true;
}

void StoryLoadAni::FadeIn(Ref<Graphic> graphic, float delay) {
    const Color color = std::exchange(graphic->Tint, kClear);
    // The object is switched on only when the tween starts, and the graphic then fades up to the
    // colour it had before.
    TintTo(graphic, color, 2 * kSpeed).SetDelay(delay).OnStart([graphic] { graphic->Owner().SetActive(true); });
}

void StoryLoadAni::FadeLogos(float alpha, float delay) {
    for (const Ref<Graphic>& logo : Logos) TweenMaterial(logo, "_Alpha", alpha, 3 * kSpeed).SetDelay(delay);
}

void StoryLoadAni::PlayAudio(const std::string& chapter_id) { PlayChapterSpeech(chapter_id); }

void StoryLoadAni::BeginBriefing() {
    PlayAudio(chapterID);
    FadeIn(MainPoint, 0);
    const float height = MainPoint->PreferredHeight();
    // A text 500 high overflows the box by 170: it travels from -80 to 170, or 250 units, in 31.25
    // kSpeed. A text 300 high fits, so it makes only the run-up from -80 to 0, in 10 kSpeed.
    const float overflow = std::max(height - kBoxHeight, 0.0f);
    MaskMov->SetSizeDelta({0, height});
    MaskMov->SetLocalPosition({0, -kScrollRunUp, 0});
    MoveLocalTo(MaskMov, {0, overflow, 0}, (overflow + kScrollRunUp) * kScrollSecondsPerUnit)
        .SetEase(Ease::Linear)
        .SetId(MaskMov)
        .OnComplete([this] { MaskScroll->SetEnabled(true); });
}

void StoryLoadAni::OnStopMov() {
    KillTweens(MaskMov);
    MaskScroll->SetEnabled(true);
}

void StoryLoadAni::onSkip() {
    // An opening still under way would otherwise finish and begin the briefing, speech included,
    // during the closing.
    KillTweens(kBoxOpening);
    Log::Info("onSkip");
    AudioManager::Instance().StopSpeak();
    MoreBtn->Owner().SetActive(false);
    for (const Ref<Image>& line : {index_LineUp, index_LineDown}) {
        TintTo(line, kClear, 2 * kSpeed).SetDelay(kSpeed).SetEase(Ease::InQuad);
    }
    TintTo(MainPoint, kClear, 2 * kSpeed);
    TintTo(SectionName, kClear, 2 * kSpeed).SetEase(Ease::InQuad);
    FadeLogos(0, 2 * kSpeed);
    StoryBG->OwnMaterial()->SetFloat("_Visible", 1);
    TweenMaterial(StoryBG, "_Visible", 0.0f, 3 * kSpeed).SetDelay(2 * kSpeed);
    ResizeTo(StoryIn, Vec2(0), 3 * kSpeed);
    // This move decides when the screen changes, so the other closing tweens have to fit into its
    // 5 kSpeed. The logos and the background's fade run from 2 to 5, the lines from 1 to 3; a
    // longer one would be cut off.
    MoveLocalTo(BGMov, -kBackgroundShift, 5 * kSpeed).SetEase(Ease::InQuad).OnComplete([this] {
        Log::Info("EndStory");
        Scontrol->OnNext();
    });
}

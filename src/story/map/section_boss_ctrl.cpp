/*
 * Animates a section's card open and shut. StartOpen fills in the texts and the portrait, then
 * starts the tweens of the circles and the texts. The outer circle's tween marks the end of either
 * movement: on opening it brings the fight button, on closing it hides the whole card. The opening
 * tweens carry ids, so that a later StartOpen or onClose can stop them before it starts its own.
 */
#include "story/map/section_boss_ctrl.h"

#include "shell/game.h"

namespace {

constexpr float kSpeed = SpeedManager::MapSceneSpeed;
constexpr float kOpenSeconds = 0.4f * kSpeed;
constexpr float kCloseSeconds = 0.2f * kSpeed;
constexpr Vec3 kShutScale{0.25f, 0.25f, 1};
constexpr Vec3 kOpenPlace{-80, 0, 0};
constexpr float kButtonBelowBossName = 50;

constexpr char kSlide[] = "SectionBossPos";
constexpr char kOuterCircle[] = "BossOutCircleScale";
constexpr char kInnerCircle[] = "BossInCircleScale";
constexpr char kNumberFade[] = "SectionNumColor";
constexpr char kNameFade[] = "SectionNameColor";
constexpr char kCompleteFade[] = "CompleteTextColor";
constexpr char kBossNameFade[] = "BossNameColor";

}  // namespace

void SectionBossCtrl::StartOpen(std::string boss_id, const std::string& section_num, std::string section_name,
                                std::string boss_name, bool section_complete, Action open_complete) {
    SectionNum->SetText("Stage " + section_num);
    SectionName->SetText(std::move(section_name));
    BossName->SetText(std::move(boss_name));
    BossID = std::move(boss_id);
    const Ref<Object> portrait = LoadBossFile(BossID);
    // Without a portrait the card still opens, and the check of BossObj in GrowCircles skips the
    // portrait's fade.
    BossObj = portrait ? Object::Copy(portrait, InBoss) : nullptr;
    sectionComplete = section_complete;
    CompleteText->Owner().SetActive(sectionComplete);
    BattleBtn->SetActive(false);
    Owner().SetActive(true);

    // Has to come before the new tweens start, since they bear the same ids that it kills.
    TweenKill();
    GrowCircles(std::move(open_complete));
    PlaceBelowName();
    FadeTextsIn();
}

void SectionBossCtrl::GrowCircles(Action open_complete) {
    BossCircle->SetLocalPosition(Vec3(0));
    BossOutCircle->SetLocalScale(kShutScale);
    BossInCircle->SetLocalScale(kShutScale);
    MoveLocalTo(BossCircle, kOpenPlace, kOpenSeconds).SetEase(Ease::OutCubic).SetId(kSlide);
    ScaleTo(BossInCircle, Vec3(1), kOpenSeconds).SetEase(Ease::OutCubic).SetId(kInnerCircle);
    ScaleTo(BossOutCircle, Vec3(1), kOpenSeconds).SetEase(Ease::OutBack).SetId(kOuterCircle).OnComplete([=, this] {
        BattleBtn->SetActive(true);
        if (BossObj) BossObj->Get<InBossCtrl>()->StartInBoss(sectionComplete ? 0 : 1);
        Invoke(open_complete);
    });
}

// The preferred height depends on the section's name, so that text must be set first. A name at y
// 100 that is 60 high puts the boss's name at 40 and the button at -10.
void SectionBossCtrl::PlaceBelowName() {
    const Vec3 below = SectionName->Owner().LocalPosition() - Vec3(0, SectionName->PreferredHeight(), 0);
    BossName->Owner().SetLocalPosition(below);
    BattleBtn->SetLocalPosition(below - Vec3(0, kButtonBelowBossName, 0));
}

// The delays stagger the texts: the first begins at 0.1 and the last ends at 1.4 times kSpeed,
// well after the circles, which are done at 0.4.
void SectionBossCtrl::FadeTextsIn() {
    const auto fade_in = [this](Ref<Text> text, Color color, float delay, const char* id) {
        text->Tint = color.WithAlpha(0);
        TintTo(text, color.WithAlpha(1), kSpeed).SetDelay(delay * kSpeed).SetEase(Ease::InCubic).SetId(id);
    };
    fade_in(CompleteText, CompleteText->Tint, 0.1f, kCompleteFade);
    fade_in(SectionNum, WordColorl, 0.2f, kNumberFade);
    fade_in(SectionName, WordColorl, 0.3f, kNameFade);
    fade_in(BossName, WordColorl, 0.4f, kBossNameFade);
}

void SectionBossCtrl::onClose(Action close_complete) {
    CloseComplete = std::move(close_complete);
    InBoss->DestroyChildren();
    TweenKill();
    // This slide is given twice the time of the outer circle's shrinking, so the card is hidden
    // before the slide would end. GrowCircles resets the position for the next opening.
    MoveLocalTo(BossCircle, Vec3(0), kOpenSeconds).SetEase(Ease::OutCubic).SetId(kSlide);
    ScaleTo(BossInCircle, kShutScale, kCloseSeconds).SetEase(Ease::OutBack);
    for (const Ref<Text>& text : {SectionNum, SectionName, BossName}) {
        TintTo(text, WordColorl.WithAlpha(0), kCloseSeconds).SetEase(Ease::InCubic);
    }
    FadeTo(CompleteText, 0, kCloseSeconds).SetEase(Ease::InCubic).SetId(kCompleteFade);
    closing_.Kill();  // two closings end once
    closing_ = ScaleTo(BossOutCircle, kShutScale, kCloseSeconds).SetEase(Ease::OutCubic).OnComplete([this] {
        Owner().SetActive(false);
        Invoke(CloseComplete);
    });
}

Ref<Object> SectionBossCtrl::LoadBossFile(const std::string& boss_id) {
    const Ref<Object> portrait = Assets::MapCircle.Find(boss_id);
    if (!portrait) Log::Error("Resources/SectionBoss 資料夾裡缺少{}", boss_id);
    return portrait;
}

// Finds tweens by id and not by card. The outer circle's closing tween has no id and is stopped
// through closing_ instead.
void SectionBossCtrl::TweenKill() {
    for (const char* id : {kSlide, kOuterCircle, kInnerCircle, kNumberFade, kNameFade, kCompleteFade, kBossNameFade}) {
        KillTweens(id);
    }
}

// The saturation applies at once, while the tint rises from the clear white set in OnWake.
void InBossCtrl::StartInBoss(float saturation) {
    TintTo(Boss, Engine::kWhite, 0.5f * kSpeed).SetEase(Ease::OutCubic);
    SetImageSaturation(saturation);
}

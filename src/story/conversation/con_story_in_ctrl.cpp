/*
 * Fades a darkened backdrop and a typed text in and out under two tween ids, so that a later call
 * can stop a fade still under way. Showing clears both tints, opening starts the typing and the
 * fades, closing fades to clear and reports through its action, and hiding switches the object off
 * at once.
 */
#include "story/conversation/con_story_in_ctrl.h"

#include "shell/application/speed_manager.h"

namespace {

constexpr float kSpeed = SpeedManager::ChapterConversationSceneSpeed;
constexpr float kSecondsPerCharacter = 0.05f;
constexpr char kBackdropFade[] = "BlackColor";
constexpr char kTextFade[] = "MainTextColor";

void KillFades() {
    KillTweens(kBackdropFade);
    KillTweens(kTextFade);
}

}  // namespace

void ConStoryInCtrl::ShowStoryIn() {
    StoryIn->SetActive(true);
    Black->Tint = MainText->Tint = Engine::kClear;
}

void ConStoryInCtrl::HideStoryIn() {
    KillFades();
    StoryIn->SetActive(false);
}

void ConStoryInCtrl::StoryInOpen(std::string text, Color color, Action on_open) {
    MainText->Owner().GetOrAdd<Engine::Typewriter>()->Play(std::move(text), kSecondsPerCharacter);
    Black->Tint = Engine::kClear;
    MainText->Tint = color.WithAlpha(0);
    // Delay and length add up to 2 * kSpeed here and to 3 * kSpeed for the text, so the action
    // hangs on the fade that ends last.
    TintTo(Black, {0, 0, 0, 0.5f}, 1.5f * kSpeed).SetDelay(0.5f * kSpeed).SetEase(Ease::Linear).SetId(kBackdropFade);
    TintTo(MainText, color.WithAlpha(1), 2 * kSpeed)
        .SetDelay(kSpeed)
        .SetEase(Ease::Linear)
        .SetId(kTextFade)
        .OnComplete(std::move(on_open));
}

void ConStoryInCtrl::StoryInClose(Action on_close) {
    KillFades();  // the opening takes longer, and would bring the box back
    TintTo(Black, Engine::kClear, 0.5f * kSpeed).SetEase(Ease::Linear).SetId(kBackdropFade);
    TintTo(MainText, {1, 1, 1, 0}, 0.5f * kSpeed).SetId(kTextFade).OnComplete(std::move(on_close));
}

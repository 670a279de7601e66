/*
 * Opens a band across the screen, slides and fades its text in, and closes both after a wait. Each
 * SetText starts the run afresh, replacing the message before it.
 */
#include "battle_board/hud/battle_message_manager.h"

#include "battle_board/scene_instance.h"
#include "shell/game.h"
#include "visual_effects/effect_support.h"

using Effect::Scaled;

namespace {

const Vec3 kClosed{1, 0, 1};

}  // namespace

void BattleMessageManager::OnWake() {
    ClaimInstance(Instance, *this);
    bgTF->SetLocalScale(kClosed);
    messageText->Tint.a = 0;
}

float BattleMessageManager::SetText(std::string text, bool useDefaultColor) {
    messageText->Tint = useDefaultColor ? Color{1, 0.8f, 0.6f} : Color{0.75f, 0, 0};
    messageText->OutlineColor = useDefaultColor ? Color{0.11f, 0.05f, 0.08f} : Color{1, 0.9f, 0.78f};
    messageText->SetText(std::move(text));
    Show();
    // The earlier wait must end here, or it would close the new message too soon: at normal speed,
    // a text set 1.5 seconds after another would start to fade after 0.5.
    StopRoutines();
    StartRoutine(Disappear(Scaled(2)));
    return Scaled(2);
}

void BattleMessageManager::Show() {
    PlaySound("Sound_Combat_ChangePlayer");
    KillTweens(bgTF);
    bgTF->SetLocalScale(kClosed);
    ScaleTo(bgTF, Vec3(1), Scaled(0.75f)).SetEase(Ease::OutCubic);

    KillTweens(messageText);
    Object& words = messageText->Owner();
    // The middle is x = 0 and not the present x, since an interrupted slide may have left the
    // words to one side.
    const Vec3 middle(0, words.Position().y, words.Position().z);
    words.SetPosition(middle + Vec3(200, 0, 0));
    messageText->Tint.a = 0;
    FadeTo(messageText, 1, Scaled(0.5f)).SetDelay(Scaled(0.5f)).SetEase(Ease::Linear);
    // The id ties this slide to messageText, so KillTweens(messageText) stops it along with the
    // fade.
    MoveTo(words, middle, Scaled(0.5f)).SetDelay(Scaled(0.5f)).SetEase(Ease::OutBack).SetId(messageText);
}

Routine BattleMessageManager::Disappear(float after_seconds) {
    co_await Seconds(after_seconds);
    KillTweens(messageText);
    FadeTo(messageText, 0, Scaled(0.4f)).SetEase(Ease::Linear);
    KillTweens(bgTF);
    ScaleTo(bgTF, kClosed, Scaled(0.6f)).SetEase(Ease::OutCubic);
}

/*
 * Puts one side's numbers, countdown line and end-turn button on the screen. The button and the
 * line may be missing, in which case their calls do nothing.
 */
#include "battle_board/hud/player_box.h"

void PlayerBox::OnWake() {
    if (EndTurnButton) EndTurnButton->SetActive(false);
}

void PlayerBox::SetLifeText(int life) {
    health_ = life;
    LifeText->SetText(std::to_string(life));
    const float share = health_max_ == 0 ? 0 : static_cast<float>(life) / health_max_;
    // 15 of 20 gives a share of 0.75 and an offset of 0.125; full life gives 0 and no life 0.5.
    LifeMR->OwnMaterial()->TextureOffset = {0, std::abs(share - 1) * 0.5f};
}

void PlayerBox::SetManaText(int mana) {
    mana_ = mana;
    ManaText->SetText(std::to_string(mana));
}

void PlayerBox::SetCountDownText(float lineScale) {
    constexpr float kWarning = 0.4f, kUrgent = 0.15f;
    const Ref<Image> line = CountdownLineRTF ? CountdownLineRTF->Get<Image>() : nullptr;
    if (!line) return;

    // The old tween ends first, so the line goes on from the length it has reached.
    KillTweens(CountdownLineRTF);
    Vec3 scale = CountdownLineRTF->LocalScale();
    // Half the time gives 0.5375, and at 0 a stub of 0.075 remains.
    scale.x = 0.075f + 0.925f * lineScale;
    ScaleTo(CountdownLineRTF, scale, 1).SetEase(Ease::Linear);

    const bool blinks = lineScale <= kWarning;
    line->Tint = blinks ? Color{1, 0, 0} : Engine::kWhite;
    line->SetMaterial(blinks ? CcountdownLineShader : nullptr);
    // The speed is set after the material, so that it lands on the blinking one.
    if (blinks) line->OwnMaterial()->SetFloat("_Speed", lineScale <= kUrgent ? 30 : 10);
}

void PlayerBox::SetEndTurnButtonEnabled(bool enabled, bool glow) {
    if (!EndTurnButton) return;
    EndTurnButton->SetActive(enabled);
    EndTurnButtonColor->CanRun = glow;
    EndTurnButtonGlow->SetActive(glow);
}

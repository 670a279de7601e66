/*
 * Fills the enlarged card's window and starts the small animations and captions that go with it.
 */
#include "collection/detail/show_card_control.h"

void ShowCardControl::SetCardID(const std::string& card_id, float background_alpha, bool glow, bool expanded_text) {
    CardId = card_id;
    CardInfo->SetCardData(card_id);
    BGImg->Tint = Engine::kBlack.WithAlpha(background_alpha);
    GlowMR->Owner().SetActive(glow);
    ExpandTextObj->SetActive(expanded_text);
}

void ShowCardControl::OnStart() {
    KillTweens(CardTweenMoveTF);
    // From() reverses the tween: the card starts at the local origin and slides to its laid-out
    // place.
    MoveLocalTo(CardTweenMoveTF, Vec3(0), 0.25f).From().SetEase(Ease::OutCubic);
}

void ShowCardExplanation3Control::OnWake() {
    SetLabel(ManaText, "Battle_UI_09");
    SetLabel(AttackText, "Battle_UI_10");
    SetLabel(HpText, "Battle_UI_11");
}

void ShowSearchCtrl::OnStart() {
    // Linear easing keeps the speed even where one turn passes into the next.
    RotateTo(LoadingIconSR, {0, 0, -360}, 1, Engine::Turn::Full).SetEase(Ease::Linear).SetLoops(Engine::kForever);
}

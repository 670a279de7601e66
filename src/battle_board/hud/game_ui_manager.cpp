/*
 * Brings the HUD's parts to their first state when they wake and handles the speed button.
 * GameUIManager also hands the hand and discard places of both panels to the effects, so its two
 * player boxes must be assigned before it wakes.
 */
#include "battle_board/hud/game_ui_manager.h"

#include "battle_board/scene_instance.h"
#include "shell/game.h"
#include "visual_effects/catalogue/anchors.h"

void ReDrawControl::OnWake() {
    SetLabel(ConfirmButtonText, "Battle_UI_08");
    SetLabel(CanCelButtonText, "Battle_UI_07");
    SetLabel(LoadingIconText, "Battle_UI_27");
    BG->SetActive(false);
    ShowButtons(false);
    ShowLoading(false);
}

void ReDrawControl::ShowButtons(bool shown) {
    ConfirmButton->SetActive(shown);
    CanCelButton->SetActive(shown);
}

void ReDrawControl::ShowLoading(bool shown) {
    LoadingIcon->SetActive(shown);
    LoadingIconText->Owner().SetActive(shown);
}

void GameUIManager::OnWake() {
    if (!ClaimInstance(Instance, *this)) return;
    Effect::Anchors() = {.HandBottom = PlayerBoxBottom->HandPos,
                         .HandTop = PlayerBoxTop->HandPos,
                         .DeadBottom = PlayerBoxBottom->DeadPos,
                         .DeadTop = PlayerBoxTop->DeadPos};
}

void GameUI::OnWake() { FillLabels(*this); }

// The setting is read again at each enabling, so a change made elsewhere shows up here.
void SpeedControl::OnEnable() { Show(MySingleton::Instance().GameSpeed()); }

void SpeedControl::OnPress() {
    // From 1 the sum is 2, which is kept; from 2 it is 3, which goes back to 1.
    Show(nowGameSpeed + 1 > 2 ? 1 : nowGameSpeed + 1);
    MySingleton::Instance().SetGameSpeed(nowGameSpeed);
}

void SpeedControl::Show(float speed) {
    nowGameSpeed = speed;
    ObjText->SetText(fmt::format("×{}", speed));
}

/*
 * Plays the end of a match once, as a timed sequence. CallGameOverAnim works out whether the local
 * player won, lays the effects on the loser and starts the routine Play. Play lets the hero fall
 * first, then brings in the words, the mark and the sound, and at last lets the leave button be
 * pressed. Win carries the result from the call to these later steps.
 */
#include "battle_board/hud/game_over_manager.h"

#include "battle_board/hud/game_history.h"
#include "battle_board/hud/game_ui_manager.h"
#include "battle_board/scene_instance.h"
#include "battle_board/stage/game_all_camera_control.h"
#include "battle_client/custom_client_manager.h"
#include "battle_client/player.h"
#include "core/random.h"
#include "shell/game.h"

namespace {

// Play calls this again after its first wait, since the player may have opened a panel in those
// 1.5 seconds.
void ClosePanels() {
    if (GameHistoryManager::Instance) GameHistoryManager::Instance->OnHide();
    DetailHold::CloseOverlay();
    WindowUtils::CloseConfirmationDialog();
}

}  // namespace

void GameOverGlow::StartGameOverGlow(float delay) {
    constexpr float kSwellSeconds = 1.25f, kEndSeconds = 0.15f, kSmall = 0.25f;
    DGSprite->SetEnabled(true);
    DGSprite->Tint = Engine::kBlack;
    Owner().SetLocalScale(Vec3(kSmall));
    Owner().SetAngles(Vec3(0, 0, Kyth::LooksRandom().Below(360)));

    // With a delay of 0.35 the flare swells until 1.6 seconds and is gone at 1.75; with 0.5 it is
    // gone at 1.9.
    TintTo(DGSprite, {0.65f, 0.65f, 0.65f, 0}, kSwellSeconds).SetDelay(delay);
    ScaleTo(Owner(), Vec3(3), kSwellSeconds).SetDelay(delay).SetEase(Ease::InQuad).OnComplete([=, this] {
        TintTo(DGSprite, Engine::kClear, kEndSeconds);
        ScaleTo(Owner(), Vec3(kSmall), kEndSeconds).OnComplete([this] { DGSprite->SetEnabled(false); });
    });
}

void GameOverWord::OverWordStart(bool won) {
    SetLabel(GameOverTitle, won ? "Battle_UI_24" : "Battle_UI_25");
    GameOverText->SetText(won ? "你得到了一個經驗之星" : "你失去了一個經驗之星");

    const float height = GameOverTitle->Owner().Position().y;
    // Both lines start at the title's height, and From makes them end where the scene has them.
    for (const auto& [words, from_x] : {std::pair(GameOverTitle, -200), std::pair(GameOverText, 200)}) {
        MoveTo(words->Owner(), {from_x, height, 0}, 1).From().SetEase(Ease::OutBack);
        FadeTo(words, 0, 1).From().SetEase(Ease::Linear);
    }
}

void GameOverManager::OnWake() { ClaimInstance(Instance, *this); }

void GameOverManager::OnStart() {
    for (const Ref<Object>& part : {AllObj, Ref<Object>(gameOverWordObj->Owner()), HeroGameEnd, EnemyHeroGameEnd}) {
        part->SetActive(false);
    }
    GameOverChangeOverButton->Interactable = false;
}

float GameOverManager::CallGameOverAnim(int winner) {
    // A second call changes nothing and gives 0, so it adds no waiting time for the caller.
    if (std::exchange(IsCall, true)) return 0;
    AllObj->SetActive(true);
    ClosePanels();
    Win = winner == ClientCore::CustomClientManager::Instance->GetLocalPlayer()->playerIndex;

    const Vec3 loser(0, Win ? EnemyHeroPosTF->Position().y : HeroPos, 0);
    for (Object* part : {&Effect_GameOver->Owner(), &GameOverGlow2->Owner(), &GameOverGlow->Owner()})
        part->SetPosition(loser);
    // Win must be set by now, because Play reads it before its first wait.
    StartRoutine(Play());
    return 3.8f;
}

Routine GameOverManager::Play() {
    GameUIManager::Instance->SetGameOverAction(Win ? Side::Top : Side::Bottom);
    GameOverGlow->StartGameOverGlow(0.35f);
    GameOverGlow2->StartGameOverGlow(0.5f);
    // The fall in HeroSkeletonAction takes 1.2 seconds, so it is over before the words come at
    // 1.5.
    co_await Seconds(1.5f);

    GameAllCameraControl::Instance->TweenStart(40, 1, 0);
    ClosePanels();
    gameOverWordObj->Owner().SetActive(true);
    gameOverWordObj->OverWordStart(Win);
    Effect_GameOver->Play();
    if (Win) {
        const Vec3 place = EnemyHeroGameEnd->Position();
        EnemyHeroGameEnd->SetPosition({place.x, EnemyHeroPosTF->Position().y, place.z});
    }
    (Win ? EnemyHeroGameEnd : HeroGameEnd)->SetActive(true);
    PlaySound("Sound_Combat_Break");
    co_await Seconds(1.2f);

    // This is reached after 1.5 + 1.2 = 2.7 seconds of waiting, 1.1 before the 3.8 that the caller
    // was given.
    GameOverChangeOverButton->Interactable = true;
}

/*
 * Plays a match by dragging and clicking, choosing its moves from what the client shows and
 * allows. PlayToTheEnd alternates between WaitForMove, which clears away hints and the mulligan,
 * and PlaySomething, which makes one move; when nothing can be played it ends the turn. The
 * client's own assignment rules supply the target cells, and a seeded random picks among them, so
 * a run can be repeated.
 */
#include "support/game/pointer_player.h"

#include "battle_board/board/desk_manager.h"
#include "battle_board/cards/card_movement.h"
#include "battle_board/hud/game_over_manager.h"
#include "battle_board/hud/game_ui_manager.h"
#include "battle_board/hud/hero_skill_control.h"
#include "battle_client/custom_client_manager.h"
#include "shell/windows/window_utils.h"
#include "story/hints/area_description_ctrl.h"

namespace Testing {
namespace {

using namespace ClientCore;

constexpr float kDragSeconds = 0.1f;
constexpr float kLongestWait = 180;
constexpr int kMostMoves = 1000;

Vec2 OnScreen(Vec3 point) { return Camera::Main()->GetView().WorldToScreen(point); }

bool ShowsHint() { return AreaDescriptionManager::Instance().AllObject->IsActive(); }
bool OffersMulligan() { return GameUIManager::Instance->ReDrawControl->ConfirmButton->IsActive(); }
bool MayAct(const Player& player) {
    return player.IsActivePlayer && player.IsOperating && !player.playerTaskQuest->IsWorking;
}

}  // namespace

Ref<Player> PointerPlayer::Local() {
    return CustomClientManager::Instance ? CustomClientManager::Instance->GetLocalPlayer() : nullptr;
}

Vec2 PointerPlayer::PointOn(Ref<CardMainData> card) {
    return OnScreen(card->_CardMoveScript->RotateTF->ToWorld({-32, 20, 0}));
}

// Cells are numbered row by row, four to a row: cell 6 is row 1, column 2.
Vec2 PointerPlayer::PointOfCell(int cell_id) {
    return OnScreen(DeskManager::Instance->CellAt(cell_id / 4, cell_id % 4)->Owner().Position());
}

bool PointerPlayer::PlayToTheEnd() {
    for (int moves = 0; WaitForMove(); ++moves) {
        // A guard against a match that goes on forever; ended turns count as moves too.
        if (moves > kMostMoves) throw Drive::Failure("the match does not end");
        Invoke(BeforeMove);
        if (!PlaySomething()) EndTurn();
    }
    const Ref<GameOverManager> ending = GameOverManager::Instance;
    driver_.WaitUntil([&] { return ending->GameOverChangeOverButton->Interactable; }, "the game-over button");
    return ending->Win;
}

// Waits until something needs an answer, deals with it and waits again, because a hint can be
// followed by the mulligan or another hint. The hint is looked at first, so one that appears at
// the end of the match is still dismissed before the result is false.
bool PointerPlayer::WaitForMove() {
    auto needs_attention = [this] {
        Invoke(WhileWaiting);
        // The player does not exist until the scene has made it, so this test must come before the
        // ones that use it.
        if (!Local() || WindowUtils::IsChangingScreen()) return false;
        return Local()->gameFinish || ShowsHint() || OffersMulligan() || MayAct(*Local());
    };
    for (;;) {
        driver_.WaitUntil(needs_attention, "the player's move", kLongestWait);
        if (ShowsHint()) {
            driver_.Wait(0.5f);
            driver_.Tap("0,500");
        } else if (Local()->gameFinish) {
            return false;
        } else if (OffersMulligan()) {
            driver_.Click(Redraws ? "Mulligan/Redraw" : "Mulligan/Keep");
        } else {
            return true;
        }
    }
}

bool PointerPlayer::PlaySomething() {
    Player& player = *Local();
    KythCore::CardAssignResultCollection& rules = player.AssignResultCollection;
    // Makes at most one move per call, since a move changes the hand and the mana; the caller
    // waits for the playback before it asks again.
    for (const Ref<CardMainData>& card : std::vector(player.handCards)) {
        if (card->GlowObject->IsActive() && PlayOnto(PointOn(card), rules.GetCardAssign(card->NetID))) return true;
    }
    const HeroSkillControl& skill = *player.PlayerHeroSkillScipt;
    return skill.isCanUse() && PlayOnto(OnScreen(skill.Owner().Position()), rules.GetSkillAssign(skill.nowSkillID));
}

// Gives false without touching the screen when there is no rule or no cell to aim at. True means
// that the drag was made, not that the game accepted it.
bool PointerPlayer::PlayOnto(Vec2 from, const KythCore::CardAssignResultClass* rule) {
    constexpr int kMiddleCell = 5;
    if (!rule || rule->AssignType == rule->kNowhere) return false;
    // A card that may go anywhere is dropped on cell 5, which is row 1, column 1.
    const std::vector<int> cells =
        rule->AssignType == rule->kAnywhere ? std::vector{kMiddleCell} : rule->FieldAssignResult;
    if (cells.empty()) return false;
    driver_.Drag(from, PointOfCell(cells[random_.Below(static_cast<int>(cells.size()))]), kDragSeconds);
    return true;
}

void PointerPlayer::EndTurn() {
    driver_.Click("EndTurn");
    // Lets time pass after the click, as MayAct could otherwise still see the turn that is just
    // ending.
    driver_.Step(2);
}

}  // namespace Testing

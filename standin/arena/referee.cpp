/*
 * Follows a match through the messages of the rules and tests the players' operations against what
 * it has learnt. Observe keeps the phase, the acting seat and, for each seat, its offers and
 * creatures; Admit passes an operation on, replaces it or returns nothing. Observe therefore has
 * to see the messages in the order they are sent, or Admit would judge by an old phase or offer.
 */
#include "standin/arena/referee.h"

#include <algorithm>

namespace StandIn {
namespace {

using namespace MessageProtocol;
using Offer = KythCore::CardAssignResultClass;

constexpr int kBoardCells = 16;

// Without an offer no cell is allowed. Anywhere means cells 0 to 15, so -1 and 16 fail; with the
// listed fields 3 and 7, cell 7 passes and 5 does not. Other assign types allow nothing.
bool Allows(const Offer* offer, int cell) {
    if (offer == nullptr) return false;
    if (offer->AssignType == Offer::kAnywhere) return cell >= 0 && cell < kBoardCells;
    return offer->AssignType == Offer::kListedFields && std::ranges::count(offer->FieldAssignResult, cell) > 0;
}

}  // namespace

void Referee::Observe(int seat, const ClientMessage& message) {
    // Over is final: no later message can reopen the match.
    if (IsOver()) return;
    if (const auto* offer = message.As<OnHowUseCardInfo>()) {
        offers_.at(seat).Add(offer->ToAssignResult());
    } else if (const auto* board = message.As<OnUpdateBoardInfo>()) {
        // The list is replaced as a whole, so a creature that has left the board can no longer be
        // given a stance.
        creatures_.at(seat) = board->PlayerOnBoardCards;
    } else if (const auto* hand = message.As<OnStartGameDrawCardInfo>(); hand != nullptr && hand->IsRedraw != 0) {
        phase_ = Phase::Mulligan;
    } else if (const auto* signal = message.As<OnPlayCardToClientInfo>()) {
        phase_ = Phase::Play;
        // The signal itself names who is to act, which need not be the seat that receives it.
        acting_seat_ = signal->CurrentPlayerIndex;
    } else if (message.As<OnBattleTurnActionEndInfo>()) {
        // The acting seat stays as the last signal set it, so only that player may end the battle
        // turn.
        phase_ = Phase::AfterBattle;
    } else if (message.As<OnEndGameInfo>() || message.As<OnEnemyDisconnectedInfo>()) {
        phase_ = Phase::Over;
    }
}

std::optional<ServerMessage> Referee::Admit(int seat, const ServerMessage& operation) {
    const auto admit_if = [&](bool allowed) { return allowed ? std::optional(operation) : std::nullopt; };
    switch (operation.Code()) {
        case OperationToServer::OnCheckStartGameDrawCard:
            // Both seats may answer in this phase, so there is no turn to check.
            return admit_if(phase_ == Phase::Mulligan);
        case OperationToServer::OnPlayCard:
        case OperationToServer::OnPlayHeroEffect:
            // Out of turn a play is dropped without an answer, unlike one on a wrong target.
            if (!IsTurnOf(seat, Phase::Play)) return std::nullopt;
            // The player waits for an answer. The rules answer a play of no card with the true state and a new signal.
            return IsOnOfferedTarget(seat, operation) ? operation : ServerMessage(OnPlayCardInfo{});
        case OperationToServer::OnStopTurn:
            if (!IsTurnOf(seat, Phase::Play)) return std::nullopt;
            return OwnStancesOnly(seat, *operation.As<OnStopTurnInfo>());
        case OperationToServer::OnBattleTurnEnd:
            return admit_if(IsTurnOf(seat, Phase::AfterBattle));
        case OperationToServer::OnRegisterPlayer:
        case OperationToServer::OnRegisterPlayerDisconnect:
            break;  // these two are the arena's to send
    }
    return std::nullopt;
}

bool Referee::IsOnOfferedTarget(int seat, const ServerMessage& play) {
    KythCore::CardAssignResultCollection& offers = offers_.at(seat);
    if (const auto* card = play.As<OnPlayCardInfo>())
        return Allows(offers.GetCardAssign(card->CardNetId), card->MapIndex);
    // Admit asks only about cards and hero effects, so what is not a card has a skill here.
    const auto* skill = play.As<OnPlayHeroEffectInfo>();
    return Allows(offers.GetSkillAssign(skill->SkillId), skill->MapIndex);
}

// A client lists the creatures of both sides, but decides only for its own.
OnStopTurnInfo Referee::OwnStancesOnly(int seat, const OnStopTurnInfo& stop) const {
    OnStopTurnInfo own;
    // The lists are paired by index up to the shorter one. With ids A, X, B and statuses 2, 1,
    // where X is the opponent's, A is kept with status 1, X is skipped and B is left out for want
    // of a status.
    for (std::size_t i = 0; i < std::min(stop.CreatureId.size(), stop.CreatureStatus.size()); ++i) {
        if (std::ranges::count(creatures_.at(seat), stop.CreatureId[i]) == 0) continue;
        own.CreatureId.push_back(stop.CreatureId[i]);
        own.CreatureStatus.push_back(stop.CreatureStatus[i] == 0 ? 0 : 1);
    }
    return own;
}

}  // namespace StandIn

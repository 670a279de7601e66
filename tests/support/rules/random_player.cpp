/*
 * Turns incoming messages into at most one owed operation. The handlers store the latest state and
 * note what is owed, and NextOperation settles that debt from the stored state. Own turns are told
 * apart by the seat from the start message, which must therefore arrive first.
 */
#include "support/rules/random_player.h"

#include <utility>

namespace Testing {

using namespace MessageProtocol;
using KythCore::CardAssignResultClass;

void RandomPlayer::OnStartGameDrawCard(const OnStartGameDrawCardInfo& message) {
    if (message.IsRedraw != 0) owed_ = Owed::Mulligan;
}

void RandomPlayer::OnStartTurn(const OnStartTurnInfo& message) {
    turn_ = message.Turn;
    skill_is_usable_ = start_.PlayerIsSpSkill != 0;
}

void RandomPlayer::OnPlayCardToClient(const OnPlayCardToClientInfo& message) {
    if (message.CurrentPlayerIndex == Seat()) owed_ = Owed::Move;
}

void RandomPlayer::OnBattleTurnActionEnd(const OnBattleTurnActionEndInfo& message) {
    if (message.CurrentPlayerIndex == Seat()) owed_ = Owed::BattleEnd;
}

// The debt is cleared before anything else, so a second call gives nothing until another message
// creates a new one.
std::optional<ServerMessage> RandomPlayer::NextOperation() {
    const Owed owed = std::exchange(owed_, Owed::Nothing);
    if (winner_ || owed == Owed::Nothing) return std::nullopt;
    if (owed == Owed::Mulligan) return OnCheckStartGameDrawCardInfo{random_.Below(2)};
    if (owed == Owed::BattleEnd) return OnBattleTurnEndInfo{};
    return ChooseMove();
}

ServerMessage RandomPlayer::ChooseMove() {
    std::vector<OnPlayCardInfo> plays;
    for (Kyth::Guid id : state_.Hand) {
        if (cards_.GetUniqueCard(id)->Cost > state_.Mana) continue;
        const auto field = ChooseField(offers_.GetCardAssign(id), start_.NeedCard);
        if (field) plays.push_back({.CardNetId = id, .MapIndex = *field});
    }
    if (!plays.empty()) return plays[random_.Below(std::ssize(plays))];

    // Every other turn or so it saves its mana instead.
    const KythCore::Skill* skill = skills_.Find(start_.PlayerSkill);
    // The exchange comes first in the condition, so the skill gets one try per turn even if it is
    // too dear, has no field or loses the coin toss.
    if (std::exchange(skill_is_usable_, false) && skill && skill->Cost <= state_.Mana) {
        const auto field = ChooseField(offers_.GetSkillAssign(skill->Id), start_.NeedSpSkill);
        if (field && random_.Below(2) == 0) return OnPlayHeroEffectInfo{.SkillId = skill->Id, .MapIndex = *field};
    }

    // The flags run parallel to the creatures, one for each in the same order, and each is set
    // with a chance of one in ten.
    OnStopTurnInfo stop{creatures_};
    for (std::size_t i = 0; i < creatures_.size(); ++i) stop.CreatureStatus.push_back(random_.Below(10) == 0);
    return stop;
}

// A missing offer and one without fields count alike. With demanded_until at 3, finding no field
// on turn 3 marks the player as stuck for good, while on turn 4 it does not.
std::optional<int> RandomPlayer::ChooseField(const CardAssignResultClass* offer, int demanded_until) {
    if (offer && offer->AssignType == CardAssignResultClass::kAnywhere) return 0;
    if (offer && !offer->FieldAssignResult.empty()) {
        return offer->FieldAssignResult[random_.Below(std::ssize(offer->FieldAssignResult))];
    }
    if (turn_ <= demanded_until) was_stuck_ = true;
    return std::nullopt;
}

}  // namespace Testing

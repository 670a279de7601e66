#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle_server/protocol/message.h"
#include "data/tables/card_records.h"

namespace StandIn {

// Stands between two remote players and the rules, which trust their players. It follows a match by the messages
// that the rules send, and admits an operation only from the right seat, in its phase and on an offered target.
class Referee {
public:
    void Observe(int seat, const MessageProtocol::ClientMessage& message);

    // What to hand to the rules for this operation, if anything.
    std::optional<MessageProtocol::ServerMessage> Admit(int seat, const MessageProtocol::ServerMessage& operation);

    bool IsOver() const { return phase_ == Phase::Over; }

private:
    enum class Phase { Starting, Mulligan, Play, AfterBattle, Over };

    bool IsTurnOf(int seat, Phase phase) const { return phase_ == phase && seat == acting_seat_; }
    bool IsOnOfferedTarget(int seat, const MessageProtocol::ServerMessage& play);
    MessageProtocol::OnStopTurnInfo OwnStancesOnly(int seat, const MessageProtocol::OnStopTurnInfo& stop) const;

    Phase phase_ = Phase::Starting;
    int acting_seat_ = 0;
    std::array<KythCore::CardAssignResultCollection, 2> offers_;
    std::array<std::vector<Kyth::Guid>, 2> creatures_;
};

}  // namespace StandIn

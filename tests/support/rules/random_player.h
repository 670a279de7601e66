#pragma once

#include <optional>

#include "battle_server/protocol/message.h"
#include "core/random.h"

namespace Testing {

// A player that makes random legal moves from a seed, and knows the match only from its messages. It never sends by
// itself: feed it with Receive, and send what NextOperation gives, over any link.
class RandomPlayer : private MessageProtocol::SelectiveClient {
public:
    RandomPlayer(const KythCore::SkillCollection& skills, std::uint64_t seed) : skills_(skills), random_(seed) {}

    void Receive(const MessageProtocol::ClientMessage& message) { Dispatch(message, *this); }
    // Nothing while it waits for the other side, and once the match is over.
    std::optional<MessageProtocol::ServerMessage> NextOperation();

    int Seat() const { return start_.PlayerIndex; }
    std::optional<int> Winner() const { return winner_; }
    // A practice turn demanded a play for which no field was offered: a person could not have ended that turn.
    bool WasStuck() const { return was_stuck_; }

private:
    enum class Owed { Nothing, Mulligan, Move, BattleEnd };

    void OnStartGame(const MessageProtocol::OnStartGameInfo& message) override { start_ = message; }
    void OnStartGameDrawCard(const MessageProtocol::OnStartGameDrawCardInfo& message) override;
    void OnStartTurn(const MessageProtocol::OnStartTurnInfo& message) override;
    void OnUpdatePlayerAttributes(const MessageProtocol::OnUpdatePlayerAttributesInfo& message) override {
        state_ = message;
    }
    void OnUpdateUniqueCardAttributes(const MessageProtocol::OnUpdateUniqueCardAttributesInfo& message) override {
        cards_.SetUniqueCard(message);
    }
    void OnUpdateBoard(const MessageProtocol::OnUpdateBoardInfo& message) override {
        creatures_ = message.PlayerOnBoardCards;
    }
    void OnHowUseCard(const MessageProtocol::OnHowUseCardInfo& message) override {
        offers_.Add(message.ToAssignResult());
    }
    void OnPlayCardToClient(const MessageProtocol::OnPlayCardToClientInfo& message) override;
    void OnBattleTurnActionEnd(const MessageProtocol::OnBattleTurnActionEndInfo& message) override;
    void OnEndGame(const MessageProtocol::OnEndGameInfo& message) override { winner_ = message.WinnerPlayerIndex; }

    MessageProtocol::ServerMessage ChooseMove();
    std::optional<int> ChooseField(const KythCore::CardAssignResultClass* offer, int demanded_until);

    const KythCore::SkillCollection& skills_;
    Kyth::Random random_;
    Owed owed_ = Owed::Nothing;
    MessageProtocol::OnStartGameInfo start_;
    MessageProtocol::OnUpdatePlayerAttributesInfo state_;
    UniqueCardCollection cards_;
    KythCore::CardAssignResultCollection offers_;
    std::vector<Kyth::Guid> creatures_;
    int turn_ = 0;
    bool skill_is_usable_ = false;
    bool was_stuck_ = false;
    std::optional<int> winner_;
};

}  // namespace Testing

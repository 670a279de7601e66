#pragma once

#include <memory>
#include <optional>

#include "battle_server/protocol/message.h"

namespace KythServer {

class AIConnectSingleton;
class ServerManager;

// The computer opponent. It knows the match only from the messages of its seat, and answers inside their delivery: it
// plays random affordable cards on random offered fields, then its skill, and attacks with everything.
class ServerAIPlayer : public MessageProtocol::SelectiveClient {
public:
    ServerAIPlayer(AIConnectSingleton& connection, const KythCore::SkillCollection& skills)
        : connection_(connection), skills_(skills) {}

    static constexpr std::string_view kName = "AI";

    // The whole set-up of the match runs inside this call.
    void RegisterWithServer();

    void OnStartGame(const MessageProtocol::OnStartGameInfo& message) override;
    void OnStartGameDrawCard(const MessageProtocol::OnStartGameDrawCardInfo& message) override;
    void OnStartGameDrawCardConfirm(const MessageProtocol::OnStartGameDrawCardConfirmInfo& message) override;
    void OnStartTurn(const MessageProtocol::OnStartTurnInfo& message) override;
    void OnDrawCard(const MessageProtocol::OnDrawCardInfo& message) override;
    void OnUpdatePlayerAttributes(const MessageProtocol::OnUpdatePlayerAttributesInfo& message) override;
    void OnUpdateUniqueCardAttributes(const MessageProtocol::OnUpdateUniqueCardAttributesInfo& message) override;
    void OnUpdateBoard(const MessageProtocol::OnUpdateBoardInfo& message) override;
    void OnHowUseCard(const MessageProtocol::OnHowUseCardInfo& message) override;
    void OnPlayCardToClient(const MessageProtocol::OnPlayCardToClientInfo& message) override;
    void OnBattleTurnActionEnd(const MessageProtocol::OnBattleTurnActionEndInfo& message) override;

private:
    // One decision. The server's answer to it brings the next.
    void AIToPlayCard();
    bool TryToPlayCard(const UniqueCard& card);
    bool TryToUseSkill();
    void StopTurn();
    void AddCardToHand(Kyth::Guid id);

    AIConnectSingleton& connection_;
    const KythCore::SkillCollection& skills_;
    UniqueCardCollection known_cards_;
    KythCore::CardAssignResultCollection assign_results_;
    int player_index_ = 0;
    std::vector<Kyth::Guid> own_creatures_;
    int mana_ = 0;
    std::optional<KythCore::Skill> skill_;
    bool skill_is_usable_ = false;
    std::vector<const UniqueCard*> hand_cards_;  // as of its last draw, less what it has played since
};

// The computer opponent's connection to its server. Each match that asks for the computer has one.
class AIConnectSingleton {
public:
    explicit AIConnectSingleton(ServerManager& server) : Server(server) {}

    const Kyth::Guid Guid = Kyth::Guid::New();
    ServerManager& Server;

    // Creates the computer player, which registers at once.
    void CreatAI();
    // A failing handler is logged here and never reaches the server.
    void ReceiveFromServer(const MessageProtocol::ClientMessage& message);
    void SendToServerMessage(const MessageProtocol::ServerMessage& message);

private:
    std::unique_ptr<ServerAIPlayer> local_player_;
};

}  // namespace KythServer

#pragma once

#include "battle_client/custom_client_manager.h"
#include "support/game/pointer_player.h"
#include "support/game/shell_game.h"

namespace KythServer {
class ServerManager;
}

namespace Testing {

// An offline game that goes straight into the match of a stage such as "chapter1.2_n". The screens that follow a match
// are empty.
class BattleGame : public ShellGame {
public:
    explicit BattleGame(const std::string& stage_id, const std::string& language = "en", glm::ivec2 size = {576, 1024});

    PointerPlayer Hand{*this};

    static ClientCore::Player& Local() { return *PointerPlayer::Local(); }
    static KythServer::ServerManager& Server();

    // As if the server had sent it.
    static void Receive(const MessageProtocol::ClientMessage& message) {
        ClientCore::CustomClientManager::Instance->InvokeMethod(message.Name(), message);
    }
    void WaitForPlayback();
    // A piece that only the client knows of, without an effect.
    Ref<ClientCore::CreatureCard> Summon(const std::string& card_id, int seat, int row, int column);
    // Replaces the hand by cards that only the client knows of; each may go to those cells, or with none anywhere.
    void GiveHand(const std::vector<std::string>& card_ids, int mana, const std::vector<int>& cells = {});

    // Both heroes, the hand and the pieces, one to a line: as they are shown, and as the server holds them.
    static std::string ShownState();
    static std::string ServerState();
};

}  // namespace Testing

#pragma once

#include <optional>

#include "battle_server/handlers/server_handler.h"
#include "battle_server/protocol/records.h"
#include "battle_server/state/match_state.h"

namespace KythServer::Handler {

// Turns a registration into a seat with its life, mana, deck and skill, and frees the seat of a player who left.
class PlayerRegistrationHandler : public ServerHandler {
public:
    using ServerHandler::ServerHandler;

    // False when it is refused, as when the chosen deck cannot be had. Throws, and adds nobody, when the tables lack
    // the stage or a default deck.
    bool OnRegisterPlayer(Kyth::Guid sender, const MessageProtocol::OnRegisterPlayerInfo& message);
    void OnRegisterPlayerDisconnect(Kyth::Guid sender);

private:
    struct SeatSetup;

    void ChooseStage(const MessageProtocol::OnRegisterPlayerInfo& message);
    SeatSetup SetupOfNextSeat() const;
    // Nothing without a deck.
    std::optional<Core::PlayerState> CreatPlayer(Kyth::Guid sender,
                                                 const MessageProtocol::OnRegisterPlayerInfo& message,
                                                 const SeatSetup& setup) const;
    std::optional<KythCore::UserDeck> ObtainDeck(const Core::PlayerState& player, const std::string& chosen_id,
                                                 const std::string& default_id) const;
    std::optional<KythCore::UserDeck> FetchDeck(const std::string& deck_id, const std::string& token) const;
    std::string LoadDefaultHeroSkill(const std::string& hero_id) const;
};

}  // namespace KythServer::Handler

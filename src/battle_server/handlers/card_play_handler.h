#pragma once

#include "battle_server/handlers/server_handler.h"
#include "battle_server/protocol/records.h"
#include "battle_server/state/match_state.h"

namespace KythServer::Handler {

// Checks and carries out the play of a card and the use of the hero skill. A refused play changes nothing, and is
// answered with both players' true state.
class CardPlayHandler : public ServerHandler {
public:
    using ServerHandler::ServerHandler;

    void OnPlayCard(Kyth::Guid sender, const MessageProtocol::OnPlayCardInfo& message);
    void OnPlayHeroEffect(Kyth::Guid sender, const MessageProtocol::OnPlayHeroEffectInfo& message);

private:
    void AnnounceCard(const Core::PlayerState& player, const Core::CardState& card);
    void FinishPlay(Core::PlayerState& player);
    void ErrorResolve(std::string_view reason);
};

}  // namespace KythServer::Handler

/*
 * Routes by NetId through the server that the player state points to, so Server must be set before
 * the first send.
 */
#include "battle_server/send_to_client_manager.h"

#include "battle_server/computer/computer_opponent.h"
#include "battle_server/server_manager.h"

namespace KythServer::SendToClientManager {

void SendToClientMessage(const Core::PlayerState& player, MessageProtocol::ClientMessage message) {
    const ServerManager& server = *player.Server;
    if (server.IsComputer(player.NetId)) return server.Computer->ReceiveFromServer(message);
    // The parameter is already a private copy, so it can be moved out.
    server.Environment.Deliver(player.NetId, std::move(message));
}

}  // namespace KythServer::SendToClientManager

#pragma once

#include "battle_server/protocol/message.h"
#include "battle_server/state/match_state.h"

namespace KythServer::SendToClientManager {

// The one way out for a message: to the computer opponent for its seat, else through the match's Deliver. The recipient
// has handled its own copy when this returns, and the computer may have played a whole turn meanwhile.
void SendToClientMessage(const Core::PlayerState& player, MessageProtocol::ClientMessage message);

}  // namespace KythServer::SendToClientManager

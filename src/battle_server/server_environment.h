#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle_server/protocol/message.h"
#include "data/game_configuration.h"
#include "data/game_mode.h"
#include "net/http_client.h"

namespace KythServer {

// All that a match knows of the world around it.
struct ServerEnvironment {
    std::shared_ptr<const KythGameManager::GameConfiguration> Config;
    GameMode Mode = GameMode::JourneyMode;
    // A chosen deck is then one of the built-in user decks, instead of being fetched from the API server.
    bool IsOffline = false;
    std::string ApiServerIP;

    // Hands a message to the player of that id. It is called in the middle of an operation, so it must queue any
    // answer rather than invoke the server.
    std::function<void(Kyth::Guid player, MessageProtocol::ClientMessage message)> Deliver;
    // Makes the blocking requests to the API server.
    std::function<Net::HttpResponse(const Net::HttpRequest&)> Fetch = Net::Fetch;
};

}  // namespace KythServer

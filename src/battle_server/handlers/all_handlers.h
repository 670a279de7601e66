/*
 * Gathers the handlers of one server into a single object, so that code which needs them includes
 * this header while the server's own header stays free of them.
 */
#pragma once

#include "battle_server/handlers/battle_turn_handler.h"
#include "battle_server/handlers/card_play_handler.h"
#include "battle_server/handlers/player_registration_handler.h"
#include "battle_server/handlers/turn_handlers.h"
#include "battle_server/server_manager.h"
#include "effect_engine/effect_handlers.h"
#include "effect_engine/effect_trigger_handler.h"

namespace KythServer {

// The server's handlers, kept out of its header.
struct ServerManager::Handlers {
    // Must stay the first member: members are initialised in order of declaration, and each
    // handler below is built from this reference.
    ServerManager& server;

    Handler::PlayerRegistrationHandler playerRegistrationHandler{server};
    Handler::StartGameHandler startGameHandler{server};
    Handler::StartTurnHandler startTurnHandler{server};
    Handler::EndTurnHandler endTurnHandler{server};
    Handler::BattleTurnHandler battleTurnHandler{server};
    Handler::CardPlayHandler cardPlayHandler{server};
    Handler::EffectHandler effectHandler{server};
    Handler::EffectParserHandler effectParserHandler{server};
    Handler::EffectTriggerHandler effectTriggerHandler{server};
};

}  // namespace KythServer

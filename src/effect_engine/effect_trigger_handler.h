#pragma once

#include <string_view>
#include <vector>

#include "battle_server/handlers/server_handler.h"
#include "battle_server/state/match_state.h"

namespace KythServer::ServerEffectParser {

// The facts of a game event. Each trigger fills the ones that it has.
struct TriggerArguments {
    Core::PlayerState* CurrentPlayer = nullptr;
    Core::CreatureState* Creature = nullptr;  // the one that the event is about
    Core::CreatureState* Other = nullptr;     // the other creature of an attack
    Core::PlayerState* Hero = nullptr;        // the attacked player
    const Core::CardState* Card = nullptr;
    std::string SkillId;
    Shared<Ints> Fields;  // where the card or skill was aimed
};

// The names that a block's Triggering may hold.
std::vector<std::string_view> TriggerNames();

}  // namespace KythServer::ServerEffectParser

namespace KythServer::Handler {

// Decides whose scripts answer a game event, and runs each object's with a context of its own.
class EffectTriggerHandler : public ServerHandler {
public:
    using ServerHandler::ServerHandler;

    // A failure is logged and skips the rest of this trigger. Scripts that run each other without end are stopped all
    // the way out to the first of them (ServerManager::ScriptRuns).
    void OnEffectTrigger(std::string_view name, const ServerEffectParser::TriggerArguments& arguments);
};

}  // namespace KythServer::Handler

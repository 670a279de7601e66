/*
 * Finds what a script calls by its name and runs it. A node runs on the spot, while an action
 * first has its inputs checked and is then handed to the server, and OnEffectUse looks it up
 * afresh.
 */
#include "effect_engine/effect_handlers.h"

#include "battle_server/server_manager.h"

namespace KythServer::Handler {

using namespace ServerEffectParser;

void EffectParserHandler::InvokeMethod(std::string_view name, const ScriptCall& call) {
    DebugManager::Guard(name, "EffectParserHandler InvokeMethod", [&] {
        if (const auto node = Nodes().find(name); node != Nodes().end()) return node->second.Call(server, call);

        const auto action = Actions().find(name);
        if (action == Actions().end()) {
            DebugManager::LogMissingMethod(name);
            throw std::invalid_argument("there is no such node");
        }
        // Comes before the hand-over, so inputs refused here stop the action before it has done
        // anything.
        action->second.Check(call.Inputs);
        server.OnEffectUse(name, call);
    });
}

void EffectHandler::OnEffectUse(std::string_view name, const ScriptCall& call) {
    const auto action = Actions().find(name);
    if (action == Actions().end()) return DebugManager::LogMissingMethod(name);
    DebugManager::Guard(name, "EffectHandler OnEffectUse", [&] { action->second.Call(server, call); });
}

}  // namespace KythServer::Handler

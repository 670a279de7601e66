#pragma once

#include <string_view>

#include "battle_server/handlers/server_handler.h"
#include "effect_engine/operation.h"

namespace KythServer::Handler {

// Runs a node by its name. A node that fails is logged and stores nothing; the script goes on.
class EffectParserHandler : public ServerHandler {
public:
    using ServerHandler::ServerHandler;

    void InvokeMethod(std::string_view name, const ServerEffectParser::ScriptCall& call);
};

// Runs an action by its name. One that fails is logged and keeps what it had done; the script goes on.
class EffectHandler : public ServerHandler {
public:
    using ServerHandler::ServerHandler;

    void OnEffectUse(std::string_view name, const ServerEffectParser::ScriptCall& call);
};

}  // namespace KythServer::Handler

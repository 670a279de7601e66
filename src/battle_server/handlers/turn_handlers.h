#pragma once

#include "battle_server/handlers/server_handler.h"

namespace KythServer::Handler {

// Tells the players that the match starts.
class StartGameHandler : public ServerHandler {
public:
    using ServerHandler::ServerHandler;

    void OnStartGame();
};

// Begins a turn: skills become usable, the active player gains mana and, after the turn-start effects, draws.
class StartTurnHandler : public ServerHandler {
public:
    using ServerHandler::ServerHandler;

    void OnStartTurn();
    void OnStartTurnDeal();

private:
    void PerformTurnStartStateInitialization();
};

// Tells the players that the play phase is over.
class EndTurnHandler : public ServerHandler {
public:
    using ServerHandler::ServerHandler;

    void OnEndTurn();
};

}  // namespace KythServer::Handler

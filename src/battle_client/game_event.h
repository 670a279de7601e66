#pragma once

#include "engine/prelude.h"

// Tells the pieces on the board when the local player may act, and when it has ended its turn.
class GameEvent {
public:
    static Event<>& StartTurnEvent() { return Engine::Shared<GameEvent>().start_turn_; }
    static Event<>& StopTurnEvent() { return Engine::Shared<GameEvent>().stop_turn_; }

    static void StartTurnEventStart() { StartTurnEvent()(); }
    static void StopTurnEventStart() { StopTurnEvent()(); }

private:
    Event<> start_turn_;
    Event<> stop_turn_;
};

#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/event.h"
#include "engine/world.h"

// What the asks of WebSocketBridge leave behind for its answer handlers.
struct BridgeState {
    // What an answer has for its success action; most APIs have nothing.
    struct Outcome {
        int RewardSum = 0;
        std::string BattleType;
        std::string RoomId;
    };

    struct ActionSlots {
        std::function<void(const Outcome&)> YesAction;
        Engine::Action NoAction;
    };

    static BridgeState& Get() { return Engine::Shared<BridgeState>(); }

    int pkgNum = 0;
    Engine::Action _onOpenAction;
    bool GetMissionAskFinish = true;
    std::map<std::string, ActionSlots, std::less<>> Slots;  // by API name
};

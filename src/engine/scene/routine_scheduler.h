#pragma once

#include <memory>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace Engine {

class Component;

struct RoutineState {
    Ref<Component> Owner;
    Routine Body;
    Routine::Frame Waiting;  // the innermost of the nested routines
    std::function<bool()> IsWaitOver;
    Wait::Phase Phase = Wait::Phase::AfterUpdate;
    bool Ended = false;
};

// Holds the running routines and resumes them in the order they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAllOf(const Component& owner);
    void Resume(Wait::Phase phase);
    // Frees what has ended. Stopping only marks a routine, since it may be the one that is running.
    void Sweep();

private:
    static void Run(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace Engine

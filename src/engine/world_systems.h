#pragma once

#include <map>

#include "engine/input/pointer_system.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_list.h"
#include "engine/tween/tween_runner.h"
#include "engine/world.h"

namespace Engine {

// The inside of the World, for the engine's own files.
struct WorldSystems {
    explicit WorldSystems(WorldOptions options)
        : Options(std::move(options)), Assets(Options.ResourceReader), Stored(Options.ProfileFolder) {}

    WorldOptions Options;
    HostRequests Host;
    double Now = 0, FixedTimeOwed = 0;
    float Delta = 0;
    long long Frame = 0;

    Resources Assets;
    Kyth::Preferences Stored;
    std::map<std::type_index, std::shared_ptr<void>> Singletons;
    LifeCycle Life;
    SceneList Scenes;
    TweenRunner Tweens;
    RoutineScheduler Routines;
    PointerSystem Pointer;
};

// Throws when there is no world.
WorldSystems& Systems();

void RegisterEngineComponents();

}  // namespace Engine

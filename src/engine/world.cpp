/*
 * Holds the one running world and advances it frame by frame. The World constructor publishes its
 * systems through `current`, and the accessors for time, screen, host and the rest reach them
 * through Systems, which throws when there is no world. Step runs the phases of a frame in a fixed
 * order and frees what has ended last.
 */
#include "engine/world.h"

#include "engine/world_systems.h"

namespace Engine {
namespace {

constexpr double kFixedStep = 0.02;

WorldSystems* current = nullptr;

void FreeWhatEnded(WorldSystems& systems) {
    systems.Routines.Sweep();  // first: a routine's locals may still point at its component
    systems.Life.FreeDestroyed();
    systems.Scenes.FreeUnloaded();
}

}  // namespace

WorldSystems& Systems() {
    if (!current) throw std::logic_error("there is no world");
    return *current;
}

World::World(WorldOptions options) {
    if (current) throw std::logic_error("there is a world already");
    RegisterEngineComponents();
    systems_ = std::make_unique<WorldSystems>(std::move(options));
    current = systems_.get();
}

World::~World() {
    systems_->Life.AnnounceQuit();
    systems_->Scenes.UnloadEverything();
    FreeWhatEnded(*systems_);
    // Destroys the shared objects while `current` is still set, so their destructors can still use
    // the accessors.
    std::exchange(systems_->Singletons, {});
    systems_.reset();
    current = nullptr;
}

void World::Step(float seconds) {
    WorldSystems& systems = *systems_;
    ++systems.Frame;
    systems.Delta = seconds;
    systems.Now += seconds;

    systems.Pointer.Dispatch();
    systems.Scenes.FinishLoads();
    systems.Life.StartAll();
    // Time left over is carried on: a step of 0.05 seconds runs two fixed updates and keeps 0.01.
    // A short frame may run none.
    for (systems.FixedTimeOwed += seconds; systems.FixedTimeOwed >= kFixedStep; systems.FixedTimeOwed -= kFixedStep) {
        systems.Life.FixedUpdate();
    }
    systems.Life.Update();
    // Tweens and routines move on before LateUpdate, which therefore sees their results in the
    // same frame.
    systems.Tweens.Advance(seconds);
    systems.Routines.Resume(Wait::Phase::AfterUpdate);
    systems.Life.LateUpdate();
    systems.Routines.Resume(Wait::Phase::EndOfFrame);
    systems.Life.StartAll();  // nothing is drawn before it has started
    systems.Life.DestroyDue();
    FreeWhatEnded(systems);
}

double Time::Now() { return Systems().Now; }
float Time::Delta() { return Systems().Delta; }
long long Time::Frame() { return Systems().Frame; }

float Screen::Aspect() {
    const Vec2 size = Systems().Options.WindowSize;
    return size.x / size.y;
}

HostRequests& Host() { return Systems().Host; }
Resources& BuiltInResources() { return Systems().Assets; }
Kyth::Preferences& Preferences() { return Systems().Stored; }
const WorldOptions& Options() { return Systems().Options; }

// The first request for a type creates an empty slot, returned by reference so that the caller can
// fill it.
std::shared_ptr<void>& Detail::SharedSlot(std::type_index type) { return Systems().Singletons[type]; }

}  // namespace Engine

/*
 * Runs coroutines across frames, from one wait to the next. Start runs the first stretch at once;
 * a co_await on a Wait stores the suspended frame, condition and phase in the RoutineState, and
 * Resume tests the conditions of the given phase and runs on the routines whose condition holds. A
 * routine ends by a flag or by its owner's destruction, and stays in the list until Sweep frees
 * it.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/world.h"
#include "engine/world_systems.h"

namespace Engine {
namespace {

// Sixty steps of 1/60 s must count as a whole second although their sum falls short by rounding.
constexpr double kTimeTolerance = 1e-5;

bool HasEnded(const RoutineState& state) { return state.Ended || !state.Owner; }

}  // namespace

void Wait::await_suspend(Routine::Frame frame) {
    RoutineState& state = *frame.promise().State;
    state.Waiting = frame;
    state.IsWaitOver = is_over_;
    state.Phase = phase_;
}

Wait NextFrame() { return Seconds(0); }

Wait Seconds(float seconds) {
    const double until = Time::Now() + seconds - kTimeTolerance;
    // The frame test makes even Seconds(0) wait for a later frame. Seconds(1) asked for at 5.0 is
    // over from 5.99999.
    return Wait([until, frame = Time::Frame()] { return Time::Frame() > frame && Time::Now() >= until; });
}

Wait EndOfFrame() {
    // The condition holds at once, so may_skip is false to force a suspension until the phase
    // comes round.
    return Wait([] { return true; }, Wait::Phase::EndOfFrame, false);
}

bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && !HasEnded(*state);
}

void RoutineHandle::Stop() const {
    if (const auto state = state_.lock()) state->Ended = true;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!owner.IsAlive() || !routine.frame_) return {};
    auto state = std::make_shared<RoutineState>();
    state->Owner = owner;
    state->Waiting = routine.frame_;
    state->Waiting.promise().State = state.get();
    state->Body = std::move(routine);
    routines_.push_back(state);
    Run(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (const auto& state : routines_) {
        if (state->Owner == &owner) state->Ended = true;
    }
}

void RoutineScheduler::Resume(Wait::Phase phase) {
    // The count is taken first, so routines started during the pass are not tested in it.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (HasEnded(state) || state.Phase != phase || !state.IsWaitOver) continue;

        bool over = false;
        if (!Kyth::Log::Guard("routine's condition", [&] { over = state.IsWaitOver(); })) state.Ended = true;
        if (!over || HasEnded(state)) continue;
        Systems().Life.StartComponentsOf(state.Owner->Owner());
        // Starting the components may have ended the routine or destroyed its owner.
        if (!HasEnded(state)) Run(state);
    }
}

void RoutineScheduler::Run(RoutineState& state) {
    const Component& owner = *state.Owner;
    // Cleared before resuming, since the next co_await stores its own condition here.
    state.IsWaitOver = nullptr;
    state.Waiting.resume();
    if (!state.Body.frame_.done()) return;
    state.Ended = true;
    owner.Guarded("routine", [&] { state.Body.await_resume(); });
}

void RoutineScheduler::Sweep() {
    // A routine's locals are destroyed only once the list is in order again: their destructors may start routines.
    std::vector<std::shared_ptr<RoutineState>> ended;
    std::erase_if(routines_, [&](const auto& state) {
        if (HasEnded(*state)) ended.push_back(state);
        return HasEnded(*state);
    });
}

}  // namespace Engine

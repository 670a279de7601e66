/*
 * Keeps the list of tweens and moves each one on once per Advance: wait out the delay, read the
 * start value, blend, set, then call back. Tween handles hold only a weak pointer and change the
 * shared state through With, which ignores those that have ended. Ending a tween merely marks it,
 * and Advance takes marked ones off the list after its loop. Callbacks may therefore kill or add
 * tweens at any point, and Step checks IsRunning again after each of them.
 */
#include "engine/tween/tween_runner.h"

#include "engine/world_systems.h"

namespace Engine {
namespace {

// Absorbs the rounding in summed frame times, so that a tween doesn't need one more frame because
// the sum fell just short.
constexpr double kTimeTolerance = 1e-5;

Vec4 ValueAt(const TweenState& tween, float share) {
    // Lands on the given value without rounding. For angles it also matters because the blend may
    // end a whole turn away from it.
    if (share == 1) return tween.End;
    Vec4 change = tween.End - tween.Start;
    // Takes out whole turns, leaving at most 180 degrees either way: from 350 to 10 the change is
    // -340, which becomes 20.
    if (tween.Way == Turn::Shortest) change -= 360.0f * glm::roundEven(change / 360.0f);
    return tween.Start + change * share;
}

void Step(TweenState& tween, float seconds) {
    tween.Elapsed += seconds;
    const double time = tween.Elapsed - tween.Delay + kTimeTolerance;
    if (time < 0) return;
    // Happens once, in the first step after the delay. OnStart may kill the tween, and then
    // nothing must be set.
    if (!std::exchange(tween.Started, true)) {
        if (!tween.HasStartValue) tween.Start = tween.Get();
        Invoke(tween.OnStart);
        if (!tween.IsRunning()) return;
    }

    // Without a duration it finishes at once, even when looping for ever, which also keeps the
    // next line from dividing by zero.
    const bool finished =
        tween.Seconds <= 0 || (tween.Loops != kForever && time >= double{tween.Seconds} * tween.Loops);
    // The whole part counts finished legs and the fraction is the place in the present one. A yoyo
    // of 1 second legs at 1.25 is a quarter into leg 1, an odd one, so it eases 0.75. With two
    // loops it finishes on leg 1 with t = 1, eases 0 and rests at its start value.
    const double legs = finished ? tween.Loops - 1 : time / tween.Seconds;
    const float t = finished ? 1 : static_cast<float>(legs - std::floor(legs));
    const bool backwards = tween.Looping == LoopType::Yoyo && static_cast<long long>(legs) % 2 == 1;
    tween.Set(ValueAt(tween, Eased(tween.Easing, backwards ? 1 - t : t)));
    if (tween.IsRunning()) Invoke(tween.OnUpdate);

    if (finished && tween.IsRunning()) {
        // Marked before the call, so OnComplete already sees the tween as ended.
        tween.Ended = true;
        Invoke(tween.OnComplete);
    }
}

}  // namespace

Tween TweenRunner::Add(TweenState state) {
    return Tween(tweens_.emplace_back(std::make_shared<TweenState>(std::move(state))));
}

void TweenRunner::Advance(float seconds) {
    // A tween made by a callback waits for the next frame.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // A callback that adds a tween may move the vector's storage, but the state itself stays
        // put behind its pointer.
        TweenState& tween = *tweens_[i];
        // A step that fails under the guard ends its tween, so it isn't tried again each frame.
        if (tween.IsRunning() && !Kyth::Log::Guard("tween", [&] { Step(tween, seconds); })) tween.Ended = true;
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->IsRunning(); });
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = state_.lock(); state && state->IsRunning()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& tween) { tween.Easing = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& tween) { tween.Delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& tween) {
        // Any negative count means for ever, and 0 still plays once.
        tween.Loops = count < 0 ? kForever : std::max(count, 1);
        tween.Looping = type;
    });
}

Tween Tween::SetId(std::string id) const {
    return With([&](TweenState& tween) { tween.TextId = std::move(id); });
}

Tween Tween::SetId(Ref<Entity> id) const {
    return With([&](TweenState& tween) { tween.ObjectId = id; });
}

Tween Tween::From() const {
    return With([](TweenState& tween) {
        // The getter runs before End is overwritten: a value now at 5 with 2 given will run from 2
        // to 5. HasStartValue then keeps Step from reading the start again.
        tween.Start = std::exchange(tween.End, tween.Get());
        tween.HasStartValue = true;
        tween.Set(tween.Start);
    });
}

Tween Tween::OnStart(Action action) const {
    return With([&](TweenState& tween) { tween.OnStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
    return With([&](TweenState& tween) { tween.OnUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](TweenState& tween) { tween.OnComplete = std::move(action); });
}

bool Tween::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsRunning();
}

void Tween::Kill() const {
    With([](TweenState& tween) { tween.Ended = true; });
}

void KillTweens(std::string_view id) {
    // An empty id would match every tween that was given none.
    if (!id.empty()) Systems().Tweens.KillIf([&](const TweenState& tween) { return tween.TextId == id; });
}

void KillTweens(Ref<Entity> id_or_target) {
    if (!id_or_target) return;
    Systems().Tweens.KillIf(
        [&](const TweenState& tween) { return tween.ObjectId == id_or_target || tween.Target == id_or_target; });
}

}  // namespace Engine

/*
 * Holds what a tween is made of and the list that runs them. The runner shares ownership of each
 * state, while handles only watch it, so dropping a handle doesn't stop a tween.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween_owner.h"

namespace Engine {

struct TweenState {
    Ref<Entity> Owner, Target, ObjectId;
    std::string TextId;

    std::function<Vec4()> Get;
    std::function<void(Vec4)> Set;
    Vec4 Start, End;
    bool HasStartValue = false;
    Turn Way = Turn::Full;

    float Seconds = 0, Delay = 0;
    double Elapsed = 0;
    Ease Easing = Ease::OutQuad;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;

    Action OnStart, OnUpdate, OnComplete;
    bool Started = false, Ended = false;

    // A tween may have no target, so Target is asked whether it has expired, not whether it is
    // set. The owner must still exist.
    bool IsRunning() const { return !Ended && Owner && !Target.HasExpired(); }
};

// Advances the running tweens in the order they were made.
class TweenRunner {
public:
    Tween Add(TweenState state);
    void Advance(float seconds);

    template <class Predicate>
    void KillIf(Predicate matches) {
        for (const auto& tween : tweens_) tween->Ended |= matches(*tween);
    }

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace Engine

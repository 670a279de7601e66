#pragma once

#include "visual_effects/effect_support.h"

namespace Effect {

// The smallest animated piece of a battle effect. A block fills and starts it, and it reports back once, at its end.
class SimpleEffectBase : public Component {
public:
    Ref<Object> ThisObj;  // its own object unless the prefab names another

    Action WhenStarted, WhenEnded;
    int effectType = 0;
    int effectColor = 0;
    Vec3 StartV3, EndV3;
    float EffectTime = 0;
    float DelayTime = 0;

    virtual void onStartSimpleEffect() { Deliver(WhenStarted); }
    virtual void OnSimpleEffectEnd() { Deliver(WhenEnded); }

protected:
    void OnWake() override {
        if (!ThisObj) ThisObj = Owner();
    }
    // Always in a later frame, even with no delay.
    void AfterScaled(float seconds, Action action) { StartRoutine(RunAfter(Scaled(seconds), std::move(action))); }

private:
    Routine RunAfter(float seconds, Action action) {
        co_await Seconds(seconds);
        action();
    }

    ENGINE_MEMBERS(SimpleEffectBase, Component, ThisObj)
};

}  // namespace Effect

#pragma once

#include "visual_effects/blocks/variants.h"

namespace Effect {

// One step of a battle effect, on a holder object that it removes itself. It plays between two points and reports its
// start, hit and end, each at most once, in an order that each block class fixes.
class EffectBase : public Component {
public:
    Ref<Object> ThisObj;  // the holder
    Action WhenStarted, WhenHit, WhenEnded;
    int effectType = 0;
    Vec3 StartPos, EndPos;
    float EffectTime = 0.8f;
    float hitTime = 0, hitDelayTime = 0, destroyTime = 0;

    float GetHitTime() const { return hitTime + hitDelayTime; }
    float GetDestroyTime() const { return destroyTime; }

    virtual void OnEffectStart(Vec3 start, Vec3 end);
    virtual void OnEffectHit() { Deliver(WhenHit); }
    virtual void OnEffectEnd() { Deliver(WhenEnded); }

protected:
    void OnWake() override;

    // Spawns the variant of the block's type; the simple effect marked as its last runs `carry_on`.
    void PlayVariant(const VariantTable& table, const Action& carry_on);
    // Copies a simple effect under the holder and starts it. False when its prefab is missing or lacks the class.
    bool OnSimpleEffect(const Spawn& spawn, const Action& carry_on);
    // For a block that cannot play: whoever waits for it must not wait for ever.
    void GiveUp();

    ENGINE_MEMBERS(EffectBase, Component, ThisObj, hitTime, hitDelayTime, destroyTime)
};

}  // namespace Effect

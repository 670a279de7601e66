#pragma once

#include "visual_effects/blocks/effect_base.h"

namespace Effect {

// A projectile: hit, then end, when it arrives.
class EffectParticleMoveTo : public EffectBase {
public:
    float Speed = 0.0006f;  // seconds a unit

    void OnEffectStart(Vec3 start, Vec3 end) override;
    void OnEffectHit() override;
};

// A line: end, and only then hit, when it arrives.
class EffectParticleMoveDefault : public EffectBase {
public:
    float Speed = 0.001f;

    void OnEffectStart(Vec3 start, Vec3 end) override;
    void OnEffectHit() override;
    void OnEffectEnd() override;
};

// The base of the bursts at a point: hit at once, and end with the variant's last simple effect.
class EffectParticleStopBase : public EffectBase {
public:
    void OnEffectStart(Vec3 start, Vec3 end) override;
    void OnEffectEnd() override;
    void SetStartType();

protected:
    explicit EffectParticleStopBase(const VariantTable& variants) : variants_(variants) {}

private:
    const VariantTable& variants_;
};

template <const VariantTable& (*kVariants)()>
struct StationaryBlock : EffectParticleStopBase {
    StationaryBlock() : EffectParticleStopBase(kVariants()) {}
};

class EffectParticleStop : public StationaryBlock<Variants::Stop> {};
class EffectParticleStopEnd : public StationaryBlock<Variants::StopEnd> {};
class EffectParticleGameUse : public StationaryBlock<Variants::GameUse> {};
class EffectParticleHit : public StationaryBlock<Variants::Hit> {};
class EffectParticleDefaultAttack : public StationaryBlock<Variants::DefaultAttack> {};
class EffectParticleDark : public StationaryBlock<Variants::Dark> {};

// Shows nothing: start, hit and end at once.
class EffectNull : public EffectBase {
public:
    void OnEffectStart(Vec3 start, Vec3 end) override;
};

// Shows nothing: hit and end after the wait that its type names.
class EffectWait : public EffectBase {
public:
    float waitTime = 0;

    void OnEffectStart(Vec3 start, Vec3 end) override;

private:
    Routine WaitOut();
};

}  // namespace Effect

#pragma once

#include "visual_effects/blocks/effect_base.h"

namespace Effect {

// A card's back that flies on a two-part curve: hit, then end, when it arrives.
class CardBackMoveEffect : public EffectBase {
public:
    bool UpDown = false;  // the upper flight
    Ref<Object> CardObj;

    void OnEffectStart(Vec3 start, Vec3 end) override;

protected:
    void OnWake() override;

private:
    Routine Fly();

    ENGINE_MEMBERS(CardBackMoveEffect, EffectBase, UpDown, CardObj)
};

// A card that bursts and vanishes: hit when it has burst, and end a moment later.
class CardDisappearEffect : public EffectBase {
public:
    CardDisappearEffect() { EffectTime = 0.15f; }

    void OnEffectStart(Vec3 start, Vec3 end) override;

private:
    Routine GoEffect();
};

// The summoning of a piece: hit, then end, when the piece is due to stand.
class SummonPieceEffect : public EffectBase {
public:
    SummonPieceEffect() { EffectTime = 0.4f; }

    void OnEffectStart(Vec3 start, Vec3 end) override;
    void EffectEnd();
};

// A magic circle: hit at once, end with the dark puff.
class SummonMagicEffect : public EffectBase {
public:
    SummonMagicEffect() { EffectTime = 0.6f; }

    void OnEffectStart(Vec3 start, Vec3 end) override;
    void EffectEnd();
};

// A sword's slash: hit as it begins to cut, end a second later.
class SwordEffect : public EffectBase {
public:
    void OnEffectStart(Vec3 start, Vec3 end) override;
    void OnEffectHit() override;

private:
    Routine GoEffectEnd();
};

}  // namespace Effect

#pragma once

#include "visual_effects/effect_support.h"

// A card shatters: its glow bursts, then its pieces fly.
class CardBreakEffect : public Component {
public:
    Ref<Sprite> CardGlowSprite, CardGlowEffectSprite;
    Ref<ParticleSystem> Card_Explosion;
    float CardEffectTime = 1;

    float GetCardEffectTime() const { return CardEffectTime; }
    void CardEffectStart();

    ENGINE_MEMBERS(CardBreakEffect, Component, CardGlowSprite, CardGlowEffectSprite, Card_Explosion, CardEffectTime)
};

// Plays particles and removes its object when they are gone.
class ParticleAutoDestroy : public Component {
public:
    Ref<ParticleSystem> PS;

    void Play() { StartRoutine(PlayOut()); }

private:
    Routine PlayOut();

    ENGINE_MEMBERS(ParticleAutoDestroy, Component, PS)
};

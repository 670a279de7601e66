/*
 * Plays two one-shot effects that clean up after themselves, a card that bursts and a particle
 * system that is watched until it stops.
 */
#include "visual_effects/break_effects.h"

using Effect::Scaled;

void CardBreakEffect::CardEffectStart() {
    CardGlowSprite->Owner().SetLocalScale({0.65f, 0.65f, 1});
    ScaleTo(CardGlowSprite->Owner(), Vec3(1), Scaled(0.2f)).SetEase(Ease::InBack).OnComplete([this] {
        CardGlowSprite->Owner().Destroy(0.1f);
        CardGlowEffectSprite->Owner().Destroy(0.1f);
        Card_Explosion->Play();
        Owner().Destroy(1);
    });
    ScaleTo(CardGlowEffectSprite->Owner(), {3, 3, 1}, Scaled(0.2f)).SetEase(Ease::InBack);
    // The fade outlasts the 0.2 growth by 0.1, the same delay after which the glows are destroyed.
    for (const Ref<Sprite>& glow : {CardGlowSprite, CardGlowEffectSprite}) {
        TintTo(glow, Engine::kWhite.WithAlpha(0), Scaled(0.3f)).SetEase(Ease::InCirc);
    }
}

Routine ParticleAutoDestroy::PlayOut() {
    PS->Play();
    co_await Seconds(PS->StartDelay + 0.1f);
    while (PS->Owner().IsActiveInHierarchy() && PS->IsPlaying()) co_await NextFrame();
    // An object hidden midway is kept, and only its particles are cleared.
    if (PS->Owner().IsActiveInHierarchy()) {
        Owner().Destroy();
    } else {
        PS->Clear();
    }
}

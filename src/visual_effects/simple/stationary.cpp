/*
 * Shows effects in place, with timers and tweens deciding when they start and end.
 * SimpleEffectMesh sets two separate timers, and its subclasses override the StartEffect and
 * EndEffect that these call. The shield and the scaling quad instead chain everything behind the
 * delay, and destroy their owner once the last tween completes.
 */
#include "visual_effects/simple/stationary.h"

namespace Effect {

void SimpleEffectMesh::onStartSimpleEffect() {
    ThisObj->SetPosition(StartPos ? StartV3 : EndV3);
    if (EffectTime <= 0) EffectTime = Scaled(0.1f);
    // Both timers count from this call: an EffectTime of 1 and a DelayTime of 0.4 leave 0.6
    // between start and end, before scaling. A delay longer than EffectTime would report the end
    // first.
    AfterScaled(EffectTime, [this] { EndEffect(); });
    AfterScaled(DelayTime, [this] { StartEffect(); });
}

void SimpleEffectParticle::StartEffect() {
    SimpleEffectMesh::StartEffect();
    ThisObj->Get<ParticleSystem>()->Play();
}

void SimpleEffectWave::OnWake() {
    SimpleEffectBase::OnWake();
    meshRenderer->OwnMaterial()->SetFloat("_Alpha", 1);
}

void SimpleEffectWave::EndEffect() {
    // The end is reported only once the fade is over, 0.2 after the timer fires.
    TweenMaterial(meshRenderer, "_Alpha", 0.0f, 0.2f).SetEase(Ease::InCubic).OnComplete([this] {
        OnSimpleEffectEnd();
    });
}

void SimpleEffectAlphaDG::onStartSimpleEffect() {
    ThisObj->SetPosition(EndV3);
    AfterScaled(DelayTime, [this] {
        SimpleEffectBase::onStartSimpleEffect();
        const Ref<Mesh> shield = ThisObj->Get<Mesh>();
        shield->OwnMaterial()->SetFloat("_Alpha", 1);
        // The shield holds for EffectTime before this fade, which is given twice that time before
        // scaling.
        TweenMaterial(shield, "_Alpha", 0.0f, Scaled(2 * EffectTime))
            .SetDelay(EffectTime)
            .SetEase(Ease::InCubic)
            .OnComplete([this] {
                OnSimpleEffectEnd();
                Owner().Destroy();
            });
    });
}

void SimpleEffectScaleDGAni::onStartSimpleEffect() {
    // Only the mesh is switched off, so the object itself stays as it is until Grow.
    ThisObj->Get<Mesh>()->SetEnabled(false);
    AfterScaled(DelayTime, [this] { Grow(); });
}

void SimpleEffectScaleDGAni::Grow() {
    const Ref<Mesh> quad = ThisObj->Get<Mesh>();
    quad->SetEnabled(true);
    ThisObj->SetActive(true);
    SimpleEffectBase::onStartSimpleEffect();

    const Color* chosen = EntryAt(MaterialColorArray, effectColor);
    // A listed colour keeps its own alpha; StartAlpha counts only when effectColor has no entry
    // and the material's tint is used.
    const Color color = chosen ? *chosen : quad->OwnMaterial()->GetColor("_TintColor").WithAlpha(StartAlpha);
    const std::string* texture = EntryAt(EffectTextureID, effectType);
    Log::Info("effectType={}ID={}", effectType, texture ? *texture : "");
    ApplyTypeTexture(*quad, EffectTextureID, effectType);
    quad->OwnMaterial()->SetColor("_TintColor", color);
    ThisObj->SetLocalScale(StartV3);

    const float seconds = Scaled(EffectTime);
    // The scale tween ends the effect. The fade and the turn share its duration, so they are due
    // to finish with it.
    ScaleTo(ThisObj, EndV3, seconds).SetEase(ThisEase).OnComplete([this] {
        OnSimpleEffectEnd();
        Owner().Destroy();
    });
    TweenMaterial(quad, "_TintColor", color.WithAlpha(EndAlpha), seconds).SetEase(AlphaEase);
    if (ThisRot != 0) RotateLocalTo(ThisObj, {0, 0, ThisRot}, seconds).SetEase(Ease::Linear);
}

}  // namespace Effect

/*
 * Adjusts an object or its particles once, when the component starts, from the points, type or
 * colour of a simple effect. OnStart fills in missing references and then calls Apply, where each
 * subclass makes its change. A type or colour number outside its list leaves the existing value
 * alone.
 */
#include "visual_effects/simple/modifiers.h"

#include "core/random.h"

namespace Effect {
namespace {

// Equal heights count as not running down.
bool RunsDown(const SimpleEffectBase& effect) { return effect.StartV3.y > effect.EndV3.y; }

}  // namespace

void SimpleEffectModifier::OnStart() {
    if (!ThisObj) ThisObj = Owner();
    // Without one set, the search must find an effect, as it is dereferenced next.
    if (!simpleEffectBase) simpleEffectBase = Owner().GetInParents<SimpleEffectBase>();
    Apply(*simpleEffectBase);
}

void SimpleEffectTypeTexture::Apply(const SimpleEffectBase& effect) {
    ApplyTypeTexture(ThisParticleSystem(), EffectTextureID, effect.effectType);
}

void SimpleEffectTypeColor::Apply(const SimpleEffectBase& effect) {
    if (const Color* color = EntryAt(EffectStartColor, effect.effectColor)) ThisParticleSystem().StartColor = *color;
}

void SimpleEffectParticleSize::Apply(const SimpleEffectBase& effect) {
    if (const float* size = EntryAt(StartSize, effect.effectType)) ThisParticleSystem().StartSize = *size;
}

void SimpleEffectRandomRot::Apply(const SimpleEffectBase&) {
    ThisParticleSystem().StartRotation = static_cast<float>(Kyth::LooksRandom().Below(360));
}

void SimpleEffectRotTo::Apply(const SimpleEffectBase& effect) {
    // For a target directly to the right the bearing is 90, so the z angle becomes -90.
    SelEffect->SetLocalAngles({0, 0, -Bearing(effect.StartV3, effect.EndV3)});
}

void SimpleEffectUpOrDown::Apply(const SimpleEffectBase& effect) {
    ThisObj->SetLocalAngles({RunsDown(effect) ? 90 : -90, -180, -180});
}

void SimpleEffectUpOrDownZ::Apply(const SimpleEffectBase& effect) {
    ThisObj->SetLocalAngles({0, 0, RunsDown(effect) ? 0 : 180});
}

}  // namespace Effect

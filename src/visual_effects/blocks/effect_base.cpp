/*
 * Gives the blocks their common course: the start stores both points and reports itself, then
 * PlayVariant copies the chosen simple effects under the holder and starts them. One of these
 * carries the block's next step as a callback. If none that carries it could be started, the block
 * gives up and still reports hit and end.
 */
#include "visual_effects/blocks/effect_base.h"

namespace Effect {

void EffectBase::OnWake() {
    if (!ThisObj) ThisObj = Owner();
}

void EffectBase::OnEffectStart(Vec3 start, Vec3 end) {
    StartPos = start;
    EndPos = end;
    Deliver(WhenStarted);
}

void EffectBase::PlayVariant(const VariantTable& table, const Action& carry_on) {
    if (!IsAlive()) return;  // a callback has left the scene
    const Variant& variant = table.Of(effectType);
    if (variant.empty()) Log::Error("{} has no variant of type {}", TypeName(), effectType);
    bool will_carry_on = false;
    for (const Spawn& spawn : variant) {
        // OnSimpleEffect stands first in the test so that each spawn is started, even one that
        // carries nothing.
        will_carry_on |= OnSimpleEffect(spawn, carry_on) && spawn.Continuation != Spawn::Carries::Nothing;
    }
    if (!will_carry_on) GiveUp();
}

bool EffectBase::OnSimpleEffect(const Spawn& spawn, const Action& carry_on) {
    const Ref<Object> prefab = LoadPrefab(std::string("simple_effect/") + spawn.Id, ReportAs::FolderAndId);
    if (!prefab) return false;
    // Checked on the prefab, so a failure leaves no useless copy under the holder.
    if (!spawn.FindEffect(*prefab)) {
        Log::Fault("the simple effect {} lacks the class that {} asks for", spawn.Id, TypeName());
        return false;
    }

    const Ref<SimpleEffectBase> effect = spawn.FindEffect(*Object::Copy(prefab, ThisObj));
    effect->Owner().SetLocalPosition(Vec3(0));
    effect->StartV3 = spawn.FromPoint.value_or(StartPos);
    effect->EndV3 = spawn.ToPoint.value_or(EndPos) + spawn.ToOffset;
    // A duration of EffectTimes(0.5) with the default EffectTime of 0.8 gives 0.4.
    effect->EffectTime = spawn.Duration.With(EffectTime);
    effect->DelayTime = spawn.Delay.With(EffectTime);
    effect->effectType = spawn.TypeNumber == Spawn::kBlocksType ? effectType : spawn.TypeNumber;
    effect->effectColor = spawn.ColorNumber;
    // The callbacks are set before the effect starts, so a report made during the start is not
    // lost.
    if (spawn.Continuation == Spawn::Carries::AtItsStart) effect->WhenStarted = carry_on;
    if (spawn.Continuation == Spawn::Carries::AtItsEnd) effect->WhenEnded = carry_on;
    return Log::Guard(spawn.Id, [&] { effect->onStartSimpleEffect(); });
}

void EffectBase::GiveUp() {
    Owner().Destroy();
    Deliver(WhenHit);
    Deliver(WhenEnded);
}

}  // namespace Effect

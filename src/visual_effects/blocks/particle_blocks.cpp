/*
 * Takes a projectile, a line, a burst or an empty block from its start through hit and end to the
 * destruction of its holder. Each start calls the base first; the blocks that show something then
 * give PlayVariant a table and the callback that carries them on.
 */
#include "visual_effects/blocks/particle_blocks.h"

namespace Effect {
namespace {

constexpr float kShortestFlight = 0.3f;
// How long a holder outlasts its end, for the particles to die away.
constexpr float kMoverLinger = 1;
constexpr float kBurstLinger = 1.8f;
const std::vector<float> kWaitsByType{0.3f, 0.5f, 1.0f};

}  // namespace

void EffectParticleMoveTo::OnEffectStart(Vec3 start, Vec3 end) {
    EffectBase::OnEffectStart(start, end);
    Owner().SetPosition(Vec3(0));
    // The floor holds below 500 units; 1000 units take 0.6 seconds. This has to precede
    // PlayVariant, because the variant's spans can be multiples of EffectTime.
    EffectTime = std::max(glm::distance(start, end) * Speed, kShortestFlight);
    PlayVariant(Variants::Projectile(), [this] { OnEffectHit(); });
}

void EffectParticleMoveTo::OnEffectHit() {
    EffectBase::OnEffectHit();
    OnEffectEnd();
    Owner().Destroy(kMoverLinger);
}

void EffectParticleMoveDefault::OnEffectStart(Vec3 start, Vec3 end) {
    EffectBase::OnEffectStart(start, end);
    Owner().SetPosition(Vec3(0));
    // There is no floor here, so a line of zero length has an EffectTime of 0.
    EffectTime = glm::distance(start, end) * Speed;
    PlayVariant(Variants::Line(), [this] { OnEffectHit(); });
}

void EffectParticleMoveDefault::OnEffectHit() {
    // This already schedules the destruction, but the linger keeps the holder alive while the hit
    // is told.
    OnEffectEnd();
    EffectBase::OnEffectHit();
}

void EffectParticleMoveDefault::OnEffectEnd() {
    EffectBase::OnEffectEnd();
    Owner().Destroy(kMoverLinger);
}

void EffectParticleStopBase::OnEffectStart(Vec3 start, Vec3 end) {
    EffectBase::OnEffectStart(start, end);
    OnEffectHit();
    Owner().SetPosition(Vec3(0));
    SetStartType();
}

void EffectParticleStopBase::SetStartType() {
    PlayVariant(variants_, [this] { OnEffectEnd(); });
}

void EffectParticleStopBase::OnEffectEnd() {
    EffectBase::OnEffectEnd();
    Owner().Destroy(kBurstLinger);
}

void EffectNull::OnEffectStart(Vec3 start, Vec3 end) {
    EffectBase::OnEffectStart(start, end);
    OnEffectHit();
    OnEffectEnd();
    Owner().Destroy();
}

void EffectWait::OnEffectStart(Vec3 start, Vec3 end) {
    EffectBase::OnEffectStart(start, end);
    // Type 1 waits 0.5 seconds; a type without an entry leaves waitTime as it was, 0 by default.
    if (const float* seconds = EntryAt(kWaitsByType, effectType)) waitTime = *seconds;
    StartRoutine(WaitOut());
}

Routine EffectWait::WaitOut() {
    co_await Seconds(waitTime);
    OnEffectHit();
    OnEffectEnd();
    Owner().Destroy();
}

}  // namespace Effect

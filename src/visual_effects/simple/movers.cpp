/*
 * Flies effect objects from StartV3 to EndV3 and removes them after they arrive.
 * onStartSimpleEffect calls BeforeDelay at once, waits DelayTime, then places ThisObj, reports the
 * start and calls AfterDelay, where a subclass begins its motion. Fly, or the last tween of a
 * subclass that does without it, calls EndEffect, which reports the end and destroys the owner.
 * SimpleEffect2Point uses only the base's timer and reports, and stretches between the points
 * instead.
 */
#include "visual_effects/simple/movers.h"

#include "core/random.h"

namespace Effect {
namespace {

constexpr float kMaxBend = 0.25f;
constexpr float kCardSecondsPerUnit = 0.0015f;
constexpr float kLineTime = 0.3f;
constexpr float kLineBodyLength = 85;
const Vec3 kLineBodyAtRest(1, 0.1f, 1);

}  // namespace

void SimpleEffectMover::onStartSimpleEffect() {
    BeforeDelay();
    AfterScaled(DelayTime, [this] {
        // An override of BeforeDelay may leave ThisObj where it was, so the start point is set
        // here too, before the start is reported and AfterDelay shows anything.
        ThisObj->SetPosition(StartV3);
        SimpleEffectBase::onStartSimpleEffect();
        AfterDelay();
    });
}

void SimpleEffectMover::EndEffect() {
    OnSimpleEffectEnd();
    Owner().Destroy(EndDelay);
}

// Both paths end in the virtual EndEffect, so a subclass changes its landing by overriding that.
// Jitter applies to the curved path only. It writes a local position, so it adds to the flight
// when the jittered object sits below ThisObj; a null one flies without it.
void SimpleEffectMover::Fly(float seconds, Ref<Object> jittering) {
    Tween flight;
    if (IsBeeline) {
        flight = MoveTo(ThisObj, EndV3, seconds);
    } else {
        const float bend = Kyth::LooksRandom().Range(-kMaxBend, kMaxBend);
        flight = MoveAlong(ThisObj, EffectPathPoint::PathPoint(StartV3, EndV3, bend), seconds);
        if (jittering) flight.OnUpdate([this, jittering] { jittering->SetLocalPosition(Jitter(TrajectoryNoise)); });
    }
    flight.SetEase(ThisEase).OnComplete([this] { EndEffect(); });
}

void SimpleEffectParticleMoveToDG::BeforeDelay() {
    if (AllParticle.empty()) AllParticle = ThisParticle->Owner().GetAllInChildren<ParticleSystem>();
    for (const Ref<ParticleSystem>& system : AllParticle) system->Duration = EffectTime + Scaled(0.05f);
    ThisParticle->Owner().SetActive(false);
    SimpleEffectMover::BeforeDelay();
}

void SimpleEffectParticleMoveToDG::AfterDelay() {
    ThisParticle->Owner().SetActive(true);
    ThisParticle->Play();
    Fly(Scaled(EffectTime), ThisParticle->Owner());
}

void SimpleEffectArrowMoveToDG::OnWake() {
    SimpleEffectBase::OnWake();
    Arrow->SetActive(true);
    ArrowRot->SetActive(false);
}

void SimpleEffectArrowMoveToDG::EndEffect() {
    Arrow->SetActive(false);
    ArrowRot->SetActive(true);
    ArrowRot->SetLocalAngles({0, 0, 200});
    RotateLocalTo(ArrowRot, {0, 0, 180}, EndDelay).SetEase(Ease::OutElastic);
    ArrowToObj->OwnMaterial()->SetFloat("_Alpha", 1);
    // With EndDelay at 0.5 the fade waits 0.3 and runs 0.2, so it ends with the wobble, and the
    // owner goes at 1.5. An EndDelay of 0.3 or less leaves the fade no time.
    TweenMaterial(ArrowToObj, "_Alpha", 0.0f, EndDelay - 0.3f).SetDelay(0.3f).SetEase(Ease::InCirc);
    OnSimpleEffectEnd();
    Owner().Destroy(EndDelay + 1);
}

void SimpleEffectMoveToDG::AfterDelay() {
    ThisMove->SetActive(true);
    Fly(Scaled(EffectTime), ThisMove);
}

void SimpleEffecCardMoveToDG::AfterDelay() {
    ThisObj->SetAngles({0, 0, 90});
    ThisObj->SetLocalScale({0.4f, 0.4f, 1});
    RotateTo(ThisObj, Vec3(0), Scaled(0.4f));
    ScaleTo(ThisObj, Vec3(1), Scaled(0.4f)).OnComplete([this] {
        // EffectTime plays no part here: 400 units take 0.6 before scaling. The shrink gets the
        // same time as the flight, so both end together.
        const float seconds = Scaled(glm::distance(StartV3, EndV3) * kCardSecondsPerUnit);
        ScaleTo(ThisObj, {0.5f, 0.5f, 1}, seconds).SetEase(Ease::InQuad);
        Fly(seconds, TheObj);
    });
}

void SimpleEffectShowCardMoveToDG::AfterDelay() {
    MoveObj->SetActive(true);
    MoveObj->SetLocalScale({50, 50, 1});
    Fly(Scaled(EffectTime), nullptr);
    ScaleTo(MoveObj, {400, 400, 1}, Scaled(EffectTime)).SetEase(ThisEase);
    TweenMaterial(MovemeshRenderer, "_TintColor", EndColor, Scaled(EffectTime)).SetEase(ThisEase);
}

void SimpleEffectShowCardMoveToDG::EndEffect() {
    OnSimpleEffectEnd();
    Owner().Destroy();
}

void SimpleEffectLineMoveToDG::BeforeDelay() {
    ThisLine->SetActive(false);
    ApplyTypeTexture(*LineHeadMesh, EffectTextureID, effectType);
    // The body takes its texture from the head, so the head must have been given its own first.
    LineBodyMesh->OwnMaterial()->SetMainTexture(LineHeadMesh->OwnMaterial()->MainTexture());
}

void SimpleEffectLineMoveToDG::AfterDelay() {
    // Depth is ignored: points 340 apart in the plane give a y scale of 4. The body's return, not
    // the head's arrival, leads to EndEffect.
    const float length = glm::distance(Vec2(StartV3), Vec2(EndV3)) / kLineBodyLength;
    ThisLine->SetActive(true);
    ThisLineBody->SetLocalScale(kLineBodyAtRest);
    ScaleTo(ThisLineBody, {1, length, 1}, Scaled(kLineTime)).SetEase(ThisEase).OnComplete([this] {
        ScaleTo(ThisLineBody, kLineBodyAtRest, Scaled(kLineTime)).SetEase(Ease::InQuad).OnComplete([this] {
            EndEffect();
        });
    });
    MoveTo(ThisObj, EndV3, Scaled(kLineTime)).SetEase(ThisEase);
}

void SimpleEffect2Point::onStartSimpleEffect() {
    AfterScaled(DelayTime, [this] { Strike(); });
    // Hiding after the timer is set works because Strike cannot run within this call.
    ObjRot->SetActive(false);
}

void SimpleEffect2Point::Strike() {
    const float length = glm::distance(StartV3, EndV3);
    ThisObj->SetPosition(StartV3);
    ObjMov->SetLocalScale(Vec3(1));
    ObjPoint->SetLocalPosition(Vec3(0));
    ObjRot->SetLocalAngles({0, 0, -Bearing(StartV3, EndV3)});
    ObjRot->SetActive(true);
    MoveLocalTo(ObjPoint, {0, length, 0}, Scaled(0.05f)).SetEase(Ease::OutCubic);
    // For points 300 apart the y scale grows to 330, a tenth more than the distance. This tween,
    // not the short move of ObjPoint, ends the effect.
    ScaleTo(ObjMov, {200, length * 1.1f, 1}, Scaled(EffectTime)).SetEase(Ease::OutCubic).OnComplete([this] {
        EndEffect();
    });
}

void SimpleEffect2Point::EndEffect() {
    OnSimpleEffectEnd();
    Owner().Destroy(1);
}

}  // namespace Effect

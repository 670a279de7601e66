#pragma once

#include "visual_effects/simple/simple_effect_base.h"

// The simple effects that travel from the start point to the end point.
namespace Effect {

// Waits its delay, then flies straight or on a curve that bends at random.
class SimpleEffectMover : public SimpleEffectBase {
public:
    Ease ThisEase = Ease::Linear;
    bool IsBeeline = false;
    float EndDelay = 0.5f;  // its object lasts this much longer, so that a trail can fade
    Vec3 TrajectoryNoise;

    void onStartSimpleEffect() override;
    virtual void EndEffect();

protected:
    virtual void BeforeDelay() { ThisObj->SetPosition(StartV3); }
    virtual void AfterDelay() = 0;
    void Fly(float seconds, Ref<Object> jittering);

    ENGINE_MEMBERS(SimpleEffectMover, SimpleEffectBase, ThisEase, IsBeeline, EndDelay, TrajectoryNoise)
};

// The projectile that most blocks use.
class SimpleEffectParticleMoveToDG : public SimpleEffectMover {
public:
    Ref<ParticleSystem> ThisParticle;
    std::vector<Ref<ParticleSystem>> AllParticle;  // all below ThisParticle unless the prefab lists some

protected:
    void BeforeDelay() override;
    void AfterDelay() override;

    ENGINE_MEMBERS(SimpleEffectParticleMoveToDG, SimpleEffectMover, ThisParticle, AllParticle)
};

// A projectile that sticks where it lands, wobbles and fades.
class SimpleEffectArrowMoveToDG : public SimpleEffectParticleMoveToDG {
public:
    Ref<Object> Arrow, ArrowRot;
    Ref<Mesh> ArrowToObj;

    void EndEffect() override;

protected:
    void OnWake() override;

    ENGINE_MEMBERS(SimpleEffectArrowMoveToDG, SimpleEffectParticleMoveToDG, Arrow, ArrowRot, ArrowToObj)
};

// Flies a child that stays hidden through the delay.
class SimpleEffectMoveToDG : public SimpleEffectMover {
public:
    Ref<Object> ThisMove;

protected:
    void BeforeDelay() override { ThisMove->SetActive(false); }
    void AfterDelay() override;

    ENGINE_MEMBERS(SimpleEffectMoveToDG, SimpleEffectMover, ThisMove)
};

// Flies a plain object, which is gone on arrival.
class SimpleEffectObjMoveToDG : public SimpleEffectMover {
public:
    Ref<Object> TheObj;

    SimpleEffectObjMoveToDG() { EndDelay = 0; }

protected:
    void AfterDelay() override { Fly(Scaled(EffectTime), TheObj); }

    ENGINE_MEMBERS(SimpleEffectObjMoveToDG, SimpleEffectMover, TheObj)
};

// A card that turns in and then flies, shrinking, for a time that follows the distance.
class SimpleEffecCardMoveToDG : public SimpleEffectObjMoveToDG {
protected:
    void AfterDelay() override;
};

// A card's glow that grows and fades as it flies.
class SimpleEffectShowCardMoveToDG : public SimpleEffectMover {
public:
    Ref<Object> MoveObj;
    Ref<Mesh> MovemeshRenderer;
    Color EndColor;

    void EndEffect() override;

protected:
    void BeforeDelay() override { MoveObj->SetActive(false); }
    void AfterDelay() override;

    ENGINE_MEMBERS(SimpleEffectShowCardMoveToDG, SimpleEffectMover, MoveObj, MovemeshRenderer, EndColor)
};

// A line whose head runs to the end point while its body stretches behind it, and which then draws its body in.
class SimpleEffectLineMoveToDG : public SimpleEffectMover {
public:
    Ref<Object> ThisLine, ThisLineBody;
    std::vector<std::string> EffectTextureID;
    Ref<Mesh> LineHeadMesh, LineBodyMesh;

    SimpleEffectLineMoveToDG() { EndDelay = 0; }

protected:
    void BeforeDelay() override;
    void AfterDelay() override;

    ENGINE_MEMBERS(SimpleEffectLineMoveToDG, SimpleEffectMover, ThisLine, ThisLineBody, EffectTextureID, LineHeadMesh,
                   LineBodyMesh)
};

// A beam between the two points. It never reports its start.
class SimpleEffect2Point : public SimpleEffectBase {
public:
    Ref<Object> ObjRot, ObjMov, ObjPoint;

    void onStartSimpleEffect() override;
    void EndEffect();

private:
    void Strike();

    ENGINE_MEMBERS(SimpleEffect2Point, SimpleEffectBase, ObjRot, ObjMov, ObjPoint)
};

}  // namespace Effect

#pragma once

#include "visual_effects/simple/simple_effect_base.h"

// The simple effects that stay at one point.
namespace Effect {

// Shows its object for a time. Its end does not wait for its delay, and its object goes with the block's holder.
class SimpleEffectMesh : public SimpleEffectBase {
public:
    bool StartPos = false;  // stand at the start point instead of the end point

    void onStartSimpleEffect() override;
    virtual void StartEffect() { SimpleEffectBase::onStartSimpleEffect(); }
    virtual void EndEffect() { OnSimpleEffectEnd(); }

    ENGINE_MEMBERS(SimpleEffectMesh, SimpleEffectBase, StartPos)
};

// A burst of particles, placed and timed like a mesh; the simple effect that most blocks use.
class SimpleEffectParticle : public SimpleEffectMesh {
public:
    void StartEffect() override;
};

// A mesh that fades out before it ends.
class SimpleEffectWave : public SimpleEffectMesh {
public:
    Ref<Mesh> meshRenderer;

    void EndEffect() override;

protected:
    void OnWake() override;

    ENGINE_MEMBERS(SimpleEffectWave, SimpleEffectMesh, meshRenderer)
};

// A shield that stands for its duration and then fades.
class SimpleEffectAlphaDG : public SimpleEffectBase {
public:
    std::vector<std::string> EffectTextureID;

    void onStartSimpleEffect() override;
    void SetType() { ApplyTypeTexture(*ThisObj->Get<Mesh>(), EffectTextureID, effectType); }

    ENGINE_MEMBERS(SimpleEffectAlphaDG, SimpleEffectBase, EffectTextureID)
};

// A quad that scales, turns and fades. It reads the start and end points as scales.
class SimpleEffectScaleDGAni : public SimpleEffectBase {
public:
    float ThisRot = 0;
    std::vector<Color> MaterialColorArray;
    float StartAlpha = 1, EndAlpha = 0;
    Ease ThisEase = Ease::Linear, AlphaEase = Ease::Linear;
    std::vector<std::string> EffectTextureID;

    void onStartSimpleEffect() override;

private:
    void Grow();

    ENGINE_MEMBERS(SimpleEffectScaleDGAni, SimpleEffectBase, ThisRot, MaterialColorArray, StartAlpha, EndAlpha,
                   ThisEase, AlphaEase, EffectTextureID)
};

}  // namespace Effect

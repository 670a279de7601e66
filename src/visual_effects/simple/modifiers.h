#pragma once

#include "visual_effects/simple/simple_effect_base.h"

namespace Effect {

// Adjusts its object once, when it starts, from what the block gave the simple effect on it or above it.
class SimpleEffectModifier : public Component {
public:
    Ref<Object> ThisObj;  // its own object unless the prefab names another
    Ref<SimpleEffectBase> simpleEffectBase;

protected:
    void OnStart() final;
    virtual void Apply(const SimpleEffectBase& effect) = 0;
    ParticleSystem& ThisParticleSystem() const { return *ThisObj->Get<ParticleSystem>(); }

    ENGINE_MEMBERS(SimpleEffectModifier, Component, ThisObj, simpleEffectBase)
};

// The particles' picture by type number.
class SimpleEffectTypeTexture : public SimpleEffectModifier {
public:
    std::vector<std::string> EffectTextureID;

protected:
    void Apply(const SimpleEffectBase& effect) override;

    ENGINE_MEMBERS(SimpleEffectTypeTexture, SimpleEffectModifier, EffectTextureID)
};

// The particles' colour by colour number.
class SimpleEffectTypeColor : public SimpleEffectModifier {
public:
    std::vector<Color> EffectStartColor;

protected:
    void Apply(const SimpleEffectBase& effect) override;

    ENGINE_MEMBERS(SimpleEffectTypeColor, SimpleEffectModifier, EffectStartColor)
};

// The particles' size by type number.
class SimpleEffectParticleSize : public SimpleEffectModifier {
public:
    std::vector<float> StartSize;

protected:
    void Apply(const SimpleEffectBase& effect) override;

    ENGINE_MEMBERS(SimpleEffectParticleSize, SimpleEffectModifier, StartSize)
};

// Gives all the particles one random turn.
class SimpleEffectRandomRot : public SimpleEffectModifier {
protected:
    void Apply(const SimpleEffectBase&) override;
};

// Turns an object so that its top points from the start point to the end point.
class SimpleEffectRotTo : public SimpleEffectModifier {
public:
    Ref<Object> SelEffect;

protected:
    void Apply(const SimpleEffectBase& effect) override;

    ENGINE_MEMBERS(SimpleEffectRotTo, SimpleEffectModifier, SelEffect)
};

// Tips its object forward or back by whether the effect runs down or up the screen.
class SimpleEffectUpOrDown : public SimpleEffectModifier {
protected:
    void Apply(const SimpleEffectBase& effect) override;
};

// Turns its object over unless the effect runs down the screen.
class SimpleEffectUpOrDownZ : public SimpleEffectModifier {
protected:
    void Apply(const SimpleEffectBase& effect) override;
};

// Moves its object by a fixed offset.
class SimpleEffectStartMove : public SimpleEffectModifier {
public:
    Vec3 V2;

protected:
    void Apply(const SimpleEffectBase&) override { ThisObj->SetPosition(ThisObj->Position() + V2); }

    ENGINE_MEMBERS(SimpleEffectStartMove, SimpleEffectModifier, V2)
};

}  // namespace Effect

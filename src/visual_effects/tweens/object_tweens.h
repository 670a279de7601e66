#pragma once

#include "visual_effects/effect_support.h"

namespace Effect::Tween {

// What a caller gives an object tween; each class reads only its own few.
struct TweenArguments {
    Ref<Object> taTrans, taRot;
    Ref<Graphic> meshR;
    Vec3 startPos, endPos;  // scales, for the scale tweens
    float stRot = 0, delay = 0;
    bool inOutEase = false;
    Ease tweenEase = Ease::Linear;
    float tweenFloat = 0, tweenToFloat = 0;
    std::string tweenType;
    Color tweenColor;
    std::string showNumber;
    int type = 0;
};

// One motion of somebody else's object, run from a holder object of its own that it removes when the motion is over,
// killed, or has lost its target.
class TweenBase : public Component, protected TweenArguments {
public:
    Action WhenStarted, WhenHit, WhenEnded;

    void OnEffectStart(TweenArguments arguments);

protected:
    virtual void OnStartTween() = 0;
    // False for the tweens that report their start later, or never.
    virtual bool ReportsStartAtOnce() const { return true; }

    // Makes this the tween that ends the step: it runs `last_touch`, reports hit and end, and removes the holder.
    void EndWith(Engine::Tween tween, float linger = 0, Action last_touch = {});
    void Finish(float linger);
    // A tween of a number that vanishes with taTrans.
    Engine::Tween Drive(float from, float to, float seconds, std::function<void(float)> step);
    void HideWithBurst(Vec3 place, int particle_type);

    void OnLateUpdate() override;

    Engine::Tween leading_;

private:
    bool finished_ = false;
};

class WithoutPromptStart : public TweenBase {
    bool ReportsStartAtOnce() const override { return false; }
};

// clang-format off
class TweenAdvancing : public TweenBase { void OnStartTween() override; };
class TweenMove : public TweenBase { void OnStartTween() override; };
class TweenCanNotMove : public TweenBase { void OnStartTween() override; };
class TweenScaleIn : public WithoutPromptStart { void OnStartTween() override; };
class TweenAlpha : public TweenBase { void OnStartTween() override; };
class TweenNoies : public TweenBase { void OnStartTween() override; };
class TweenColor : public TweenBase { void OnStartTween() override; };
class TweenSaturation : public TweenBase { void OnStartTween() override; };
class TweenDeath : public TweenBase { void OnStartTween() override; };
class TweenExile : public TweenBase { void OnStartTween() override; };
class TweenNumberSize : public TweenBase { void OnStartTween() override; };
class TweenDealCardSize : public TweenBase { void OnStartTween() override; };
class TweenCardMoveFront : public WithoutPromptStart { void OnStartTween() override; };
class TweenCardMoveOnly : public WithoutPromptStart { void OnStartTween() override; };
class TweenEffectNumber : public WithoutPromptStart { void OnStartTween() override; };

// The base of the three phases of an attack, each of which works the points out afresh.
class TweenAttackBase : public TweenBase {
protected:
    void OnStartTween() final;
    virtual void OnTweenGo(const AttackPoints& points) = 0;
    Engine::Tween TurnHeading(float from, float to);
};
class TweenReadyAttack : public TweenAttackBase { void OnTweenGo(const AttackPoints& points) override; };
class TweenAttack : public TweenAttackBase { void OnTweenGo(const AttackPoints& points) override; };
class TweenAttackBack : public TweenAttackBase { void OnTweenGo(const AttackPoints& points) override; };
// clang-format on

}  // namespace Effect::Tween

#pragma once

#include <string>

#include "engine/prelude.h"

// A story character's figure: a main skeleton and, optionally, a second one behind it. Without a main skeleton the
// animations and tints do nothing.
class CharacterCtrl : public Component {
public:
    Ref<Object> CharacterPos;
    Ref<Object> CharacterScale;
    Ref<Figure> SkeletonAnim;
    Ref<Figure> OtherAnim;
    float yoyoColor = 0;     // the brightness of the hide pulse
    float injuredColor = 0;  // the progress of the injured effect, which therefore shows only once

    void SetOrderLayer(int order);
    void setPos(Vec2 position);
    void setPosScaleX(float x_scale) { CharacterPos->SetLocalScale({x_scale, 1, 1}); }
    void setScale(float scale, float extra) { CharacterScale->SetLocalScale({Vec2(scale + extra), 1}); }

    void OnIdle();
    void OnAttack();
    void OnBeAttack();
    void OnSick();
    void OnStop();
    void OnExpression(const std::string& expression);  // "null" clears it
    void OnStopGrayscale();
    // A dark silhouette that pulses for as long as the figure lives.
    void OnHide();
    // Flashes red and shakes, then runs the action.
    void OnInjuredColor(Action action = {});

private:
    void HandleEvent();
    void ShowPulse();
    void ShowInjury();

    Vec2 base_position_{0};
    Action go_action_;

    ENGINE_MEMBERS(CharacterCtrl, Component, CharacterPos, CharacterScale, SkeletonAnim, OtherAnim, yoyoColor,
                   injuredColor)
};

// Bobs an object up and down.
class CharacterFloat : public Component {
public:
    Ref<Object> FloatObj;
    float Speed = 1;
    float Amplitude = 10;

protected:
    void OnUpdate() override { FloatObj->SetLocalPosition(Vec3(0, std::sin(Time::Now() * Speed) * Amplitude, 0)); }

    ENGINE_MEMBERS(CharacterFloat, Component, FloatObj, Speed, Amplitude)
};

#pragma once

// Small components that keep something moving.

#include <string>
#include <vector>

#include "engine/prelude.h"

// A spinner.
class LoadingRotAni : public Component {
protected:
    void OnUpdate() override { Owner().Rotate({0, 0, -5}); }
};

// Turns its tilted object about the vertical axis.
class LoopRot : public Component {
public:
    int StRotX = -90;
    int Speed = 5;  // degrees a frame
    int Rot = 0;

protected:
    void OnUpdate() override;

    ENGINE_MEMBERS(LoopRot, Component, StRotX, Speed, Rot)
};

// The pulse of the end-turn button.
class BtnBGColorAni : public Component {
public:
    Ref<Image> BGImage;
    bool CanRun = true;

protected:
    void OnStart() override { init_color_ = BGImage->Tint; }
    void OnUpdate() override;

private:
    Color init_color_;

    ENGINE_MEMBERS(BtnBGColorAni, Component, BGImage, CanRun)
};

// Starts a figure's particle effects a moment after it appears.
class CharacterEffects : public Component {
public:
    float WaitTime = 0.5f;
    std::vector<Ref<ParticleSystem>> Effects;

    void StartEffects();
    void StopEffects() {}  // they run out by themselves

protected:
    void OnStart() override { StartEffects(); }

    ENGINE_MEMBERS(CharacterEffects, Component, WaitTime, Effects, StartEffects, StopEffects)
};

// The tint of one piece of the story map: the "_Color" of the graphic on its object.
class DGMapColor : public Component {
public:
    Color DGColor;

    void SetDGColor(Color color);

protected:
    void OnWake() override;

private:
    MaterialPtr material_;
};

// A blinking text.
class TextAlphaLoop : public Component {
public:
    Ref<Text> TextLoop;

protected:
    void OnUpdate() override { TextLoop->Tint.a = static_cast<float>(std::cos(5 * Time::Now()) + 1) * 0.5f; }

    ENGINE_MEMBERS(TextAlphaLoop, Component, TextLoop)
};

// Tries an animation on a figure's second track at every press.
class SkeletonAnimationText : public Component {
public:
    Ref<Figure> SkeletonAnim;
    std::string ShootAnim;

protected:
    void OnUpdate() override;

    ENGINE_MEMBERS(SkeletonAnimationText, Component, SkeletonAnim, ShootAnim)
};

#pragma once

#include "visual_effects/blocks/effect_base.h"

// Plays a five-star card's art: it fades in, pulses through a few zooms, slides, and fades out.
class Shader5StarEffectAni : public Component {
public:
    Ref<Mesh> Shader5StarEffectMesh;
    std::vector<float> FlashShowScale;  // one zoom for each pulse
    std::vector<Vec2> FlashShowOffset;
    float MoveShowScale = 1;
    Vec2 MoveShowOffset;
    float GlowPlus = 1;
    Color StartColor;

    // The hit comes as the art begins to fade out.
    void Start5StarEffectAni(Action on_hit, Action on_end) { StartRoutine(Play(std::move(on_hit), std::move(on_end))); }
    void TestStarEffectAni() { Start5StarEffectAni({}, {}); }

protected:
    void OnWake() override;

private:
    Routine Play(Action on_hit, Action on_end);
    Tween Pulse(int index);
    Tween Slide();
    Tween FadeOut();
    void Show(float flash, float glow, Vec2 offset);

    MaterialPtr art_;
    Color flash_color_;

    ENGINE_MEMBERS(Shader5StarEffectAni, Component, Shader5StarEffectMesh, FlashShowScale, FlashShowOffset,
                   MoveShowScale, MoveShowOffset, GlowPlus, StartColor, TestStarEffectAni)
};

namespace Effect {

inline constexpr int kFiveStarNumbers[] = {1, 33, 49, 53, 68, 89, 107, 171, 184, 189, 195, 196, 203, 207, 217};

// The show of the five-star card whose number is its type.
class Star5Effect : public EffectBase {
public:
    void OnEffectStart(Vec3 start, Vec3 end) override;
    void SetType(int number);
};

// The base of the blocks in which a creature's figure grows out of the origin, flies to the end point (hit) and
// shrinks away (end).
class StarFigureEffect : public EffectBase {
protected:
    void Show(Ref<Object> figure, float speed, float first_scale, float scale, std::function<void(float)> set_alpha);
};

// The figure as a mesh with the card's own material.
class StarCardMonsterMashEffect : public StarFigureEffect {
public:
    Ref<Mesh> StarCardMonsterMesh;
    float meshScale = 1024;

    void OnEffectStart(Vec3 start, Vec3 end) override;

    ENGINE_MEMBERS(StarCardMonsterMashEffect, StarFigureEffect, StarCardMonsterMesh, meshScale)
};

// The figure as a sprite.
class StarCardMonsterEffect : public StarFigureEffect {
public:
    Ref<Sprite> StarCardMonster;

    void OnEffectStart(Vec3 start, Vec3 end) override;

    ENGINE_MEMBERS(StarCardMonsterEffect, StarFigureEffect, StarCardMonster)
};

class Card_5StarEffect : public StarCardMonsterEffect {};

}  // namespace Effect

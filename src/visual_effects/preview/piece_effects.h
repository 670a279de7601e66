#pragma once

#include "visual_effects/effect_support.h"

// A mock piece is hit: a red tint that fades back, and a short shake.
class CreatureBeAttackEffect : public Component {
public:
    Ref<Object> ShockEffectPosTF;  // the part that shakes, and the point that effects aim at
    Ref<Object> PosTF;
    Ref<Mesh> SummonsterMaterial;
    Color InjuredColor{0.55f, 0, 0, 0};
    Color CreatureColor;
    float GoAheadTime = 0.8f;

    void StartNoies();
    void StartInjuredColor();
    void StopCreature();
    void SetColor(Color color);
    float GetDeathTime() const { return 0.8f; }
    float GetGoAheadTime() const { return GoAheadTime; }

    ENGINE_MEMBERS(CreatureBeAttackEffect, Component, ShockEffectPosTF, PosTF, SummonsterMaterial, InjuredColor,
                   CreatureColor, GoAheadTime, StopCreature)
};

// Flips a mock piece between its two faces.
class PieceChange : public Component {
public:
    Ref<CreatureBeAttackEffect> creatureBeAttackEffect;
    Ref<Object> APiece, DPiece, ChangePos, PosTF;
    bool onChange = false;
    bool isPieceA = true;
    float ChangePosZ = -200;

    // Does nothing while a flip is running.
    void StartPieceChange();

private:
    Routine Flip();

    ENGINE_MEMBERS(PieceChange, Component, creatureBeAttackEffect, APiece, DPiece, ChangePos, PosTF, isPieceA,
                   ChangePosZ)
};

// A piece that animates its own hit, death and advance.
class SummonsterPieceAni : public EffectPathPoint {
public:
    Ref<Object> Summonster, PieceHP, PieceATK;
    Ref<Mesh> SummonsterMaterial;
    Ref<ParticleSystem> CardDark;
    Color InjuredColor;
    float GoAheadTime = 0.8f;

    void StartNoies();
    void StartInjuredColor();  // and then dies
    void StartDeath();
    void GoAhead(Vec3 start, Vec3 end);
    float GetDeathTime() const { return 0.8f; }
    float GetGoAheadTime() const { return GoAheadTime; }

    ENGINE_MEMBERS(SummonsterPieceAni, EffectPathPoint, Summonster, PieceHP, PieceATK, SummonsterMaterial, CardDark,
                   InjuredColor, GoAheadTime, StartNoies, StartInjuredColor)
};

// A piece that animates its own attack: wind-up, strike and return.
class SummonsterPieceAttackAni : public Component {
public:
    Ref<Object> summonsterPiece;
    float Hi = -100, arx = 50, brx = 55;
    float StartAttackTime = 0.5f, AttackTime = 0.2f, AttackCompleteTime = 0.5f;

    void StartAttack(Vec3 start, Vec3 end, bool AttackUp) { StartRoutine(Attack(start, end, AttackUp ? 0 : 180)); }
    float GetAttackTATime() const { return StartAttackTime + AttackTime; }
    float GetAttackCompleteTime() const { return GetAttackTATime() + AttackCompleteTime; }

private:
    Routine Attack(Vec3 start, Vec3 end, float half_turn);
    Tween Lean(float from, float to);

    ENGINE_MEMBERS(SummonsterPieceAttackAni, Component, summonsterPiece, Hi, arx, brx, StartAttackTime, AttackTime,
                   AttackCompleteTime)
};

/*
 * Animates mock pieces: the shake and tint of a hit, a flip between two faces, and a piece's own
 * death, advance and attack. The shake and fade helpers return their tweens, so that callers can
 * add an id or a follow-up. Flip and Attack are routines that await one tween before starting the
 * next stage.
 */
#include "visual_effects/preview/piece_effects.h"

#include "core/random.h"
#include "visual_effects/card_effect_utils.h"

using Effect::Jitter;
using Effect::Scaled;

namespace {

constexpr const char* kTint = "_EffectColor";

Tween ShakeFromHit(Component& owner, Ref<Object> part) {
    return owner.TweenValue(0.0f, 1, 0.3f,
                            [part](float) {
                                // The tween's value is ignored; it only supplies the updates, each
                                // with a fresh offset of up to 3 in x and y. Completion puts the
                                // part at local zero, so that must be its resting place.
                                part->SetLocalPosition(Jitter({3, 3, 0}));
                            })
        .OnComplete([part] { part->SetLocalPosition(Vec3(0)); });
}

Tween FadeFromHit(Component& owner, Ref<Mesh> mesh, Color injured, Color resting) {
    return owner.TweenValue(injured, resting, 0.5f, [mesh](Color tint) { mesh->OwnMaterial()->SetColor(kTint, tint); })
        .SetEase(Ease::InCirc);
}

}  // namespace

void CreatureBeAttackEffect::StartNoies() { ShakeFromHit(*this, ShockEffectPosTF).SetId(Owner()); }

void CreatureBeAttackEffect::StartInjuredColor() {
    FadeFromHit(*this, SummonsterMaterial, InjuredColor, CreatureColor).SetId(Owner());
}

// The shake and the fade carry the owner as their id, so this stops both. Killed midway, they
// leave the colour and position to be restored by hand.
void CreatureBeAttackEffect::StopCreature() {
    KillTweens(Owner());
    SetColor(CreatureColor);
    ShockEffectPosTF->SetLocalPosition(Vec3(0));
}

void CreatureBeAttackEffect::SetColor(Color color) {
    CreatureColor = color;
    SummonsterMaterial->OwnMaterial()->SetColor(kTint, color);
}

void PieceChange::StartPieceChange() {
    if (!std::exchange(onChange, true)) StartRoutine(Flip());
}

Routine PieceChange::Flip() {
    co_await MoveLocalTo(ChangePos, Vec3(0, 0, ChangePosZ), 0.3f);
    isPieceA = !isPieceA;
    APiece->SetActive(isPieceA);
    DPiece->SetActive(!isPieceA);
    co_await MoveLocalTo(ChangePos, Vec3(0), 0.1f);
    // Cleared before the landing effects, so a new flip may start while the piece still shakes.
    onChange = false;
    CardEffectUtils::OnCardDark(PosTF->Position(), PosTF->Position(), 0);
    creatureBeAttackEffect->StartNoies();
}

void SummonsterPieceAni::StartNoies() { ShakeFromHit(*this, Summonster); }

void SummonsterPieceAni::StartInjuredColor() {
    FadeFromHit(*this, SummonsterMaterial, InjuredColor, Engine::kWhite).OnComplete([this] { StartDeath(); });
}

void SummonsterPieceAni::StartDeath() {
    PieceHP->SetActive(false);
    PieceATK->SetActive(false);
    // The 0.3 delay and 0.5 of growing shake add up to the 0.8 of GetDeathTime, so the piece
    // disappears just as its colour has drained.
    TweenValue(0.0f, 10, 0.5f,
               [this](float reach) {
                   Summonster->SetLocalPosition(Jitter({reach, reach, 0}));
               })
        .SetDelay(0.3f)
        .SetEase(Ease::Linear)
        .OnComplete([this] { Summonster->SetActive(false); });
    SummonsterMaterial->OwnMaterial()->SetFloat("_saturation", 1);
    TweenMaterial(SummonsterMaterial, "_saturation", 0.0f, GetDeathTime()).SetEase(Ease::Linear);
}

void SummonsterPieceAni::GoAhead(Vec3 start, Vec3 end) {
    Owner().SetPosition(start);
    MoveAlong(Owner(), ZPathPoint(start, end, -150), Scaled(GoAheadTime)).SetEase(Ease::InBack).OnComplete([this, end] {
        CardDark->Owner().SetPosition(end);
        CardDark->Play();
    });
}

Tween SummonsterPieceAttackAni::Lean(float from, float to) {
    return TweenValue(from, to, Scaled(0.5f), [this](float heading) {
        summonsterPiece->SetLocalAngles({0, 0, -heading});
    });
}

Routine SummonsterPieceAttackAni::Attack(Vec3 start, Vec3 end, float half_turn) {
    const Effect::AttackPoints points(start, end, arx, brx, Kyth::LooksRandom().Range(-0.2f, 0.2f), half_turn);
    Owner().SetPosition(start);
    summonsterPiece->SetLocalAngles(Vec3(0));
    // Not awaited: the lean runs alongside the wind-up, and both take the same scaled half second.
    Lean(0, points.Lean).SetEase(Ease::Linear);
    co_await MoveTo(summonsterPiece, Vec3(points.WindUp, Hi), Scaled(0.5f)).SetEase(Ease::InOutQuad);

    const Tween strike =
        MoveTo(summonsterPiece, Vec3(points.Strike, -10), Scaled(0.2f)).SetEase(Ease::InCubic).OnUpdate([=, this] {
            // Aims at `end` afresh from each position. For a target straight below in a downward
            // attack, the bearing and the half turn are both 180, giving angle 0, so the piece
            // stays upright.
            summonsterPiece->SetLocalAngles({0, 0, half_turn - Effect::Bearing(summonsterPiece->Position(), end)});
        });
    co_await strike;

    MoveTo(summonsterPiece, start, Scaled(0.5f)).SetEase(Ease::OutCubic);
    Lean(points.Lean, 0).SetEase(Ease::OutCirc);
}

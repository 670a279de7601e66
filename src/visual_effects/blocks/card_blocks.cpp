/*
 * Plays the card, piece, magic and sword steps of a battle, which report their start through
 * EffectBase and later their hit and end. The flying card moves itself in a routine; the others
 * hand a table to PlayVariant and go on when the simple effect marked last calls back. Each block
 * finally destroys its holder, some after a delay that leaves the effects under it time to finish.
 */
#include "visual_effects/blocks/card_blocks.h"

namespace Effect {

void CardBackMoveEffect::OnWake() {
    EffectBase::OnWake();
    CardObj->SetActive(false);
}

void CardBackMoveEffect::OnEffectStart(Vec3 start, Vec3 end) {
    EffectBase::OnEffectStart(start, end);
    StartRoutine(Fly());
}

Routine CardBackMoveEffect::Fly() {
    const Vec3 lift(0, UpDown ? -30 : 100, 0);
    const float size = UpDown ? 0.4f : 0.3f, bend = UpDown ? 0.6f : -0.6f;
    // The course needs at least three points, as the halves run from 0 to 1 and from 1 to 2. The
    // eases slow the card towards the middle and speed it up after.
    const std::vector<Vec3> course = EffectPathPoint::PathPoint(StartPos + lift, EndPos + lift, bend);
    CardObj->SetActive(true);
    CardObj->SetLocalScale({size, size, 1});
    ThisObj->SetPosition(course[0]);

    for (const int half : {0, 1}) {
        const Tween flight =
            MoveAlong(ThisObj, EffectPathPoint::PathPoint(course[half], course[half + 1], bend * 0.65f), Scaled(0.3f));
        co_await flight.SetEase(half == 0 ? Ease::OutQuad : Ease::InQuad);
    }
    OnEffectHit();
    OnEffectEnd();
    Owner().Destroy();
}

void CardDisappearEffect::OnEffectStart(Vec3 start, Vec3 end) {
    EffectBase::OnEffectStart(start, end);
    Owner().SetPosition(Vec3(0));
    PlayVariant(Variants::CardDisappear(), [this] { StartRoutine(GoEffect()); });
}

Routine CardDisappearEffect::GoEffect() {
    OnEffectHit();
    // The constructor's 0.15 gives a wait of 0.075 before scaling.
    co_await Seconds(Scaled(EffectTime * 0.5f));
    OnEffectEnd();
    Owner().Destroy(1.5f);
}

void SummonPieceEffect::OnEffectStart(Vec3 start, Vec3 end) {
    EffectBase::OnEffectStart(start, end);
    Owner().SetPosition(Vec3(0));
    PlayVariant(Variants::SummonPiece(), [this] { EffectEnd(); });
}

void SummonPieceEffect::EffectEnd() {
    OnEffectHit();
    OnEffectEnd();
    Owner().Destroy(EffectTime + 0.1f);
}

void SummonMagicEffect::OnEffectStart(Vec3 start, Vec3 end) {
    EffectBase::OnEffectStart(start, end);
    Owner().SetPosition(Vec3(0));
    // The hit's callback may remove this block, which PlayVariant checks before it spawns.
    OnEffectHit();
    PlayVariant(Variants::SummonMagic(), [this] { EffectEnd(); });
}

void SummonMagicEffect::EffectEnd() {
    OnEffectEnd();
    Owner().Destroy(EffectTime * 2);
}

void SwordEffect::OnEffectStart(Vec3 start, Vec3 end) {
    EffectBase::OnEffectStart(start, end);
    Owner().SetPosition(end);
    PlayVariant(Variants::Sword(), [this] { OnEffectHit(); });
}

void SwordEffect::OnEffectHit() {
    // The wait for the end is started before the hit's callback runs.
    StartRoutine(GoEffectEnd());
    EffectBase::OnEffectHit();
}

Routine SwordEffect::GoEffectEnd() {
    co_await Seconds(1);
    OnEffectEnd();
    Owner().Destroy();
}

}  // namespace Effect

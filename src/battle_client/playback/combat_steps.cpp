/*
 * Plays back movement and combat on the board. Each attack comes as separate messages for getting
 * ready, striking and going back, and each step starts a motion of the piece and waits for the hit
 * that Move reports. Only the strike steps change health or life, and they work the damage out
 * from the attack shown on the pieces. The last steps show bare numbers and shakes and leave the
 * values alone.
 */
#include "battle_client/playback/step_support.h"
#include "visual_effects/tweens/tween_utils.h"

namespace ClientCore {
namespace {

using namespace MessageProtocol;
using namespace Playback;
using Kyth::WrappingSubtract;

using Motion = void (CreatureCard::*)(Vec3, Vec3, Action, Action, Action);

// Starts the motion; the cue is its hit.
Cue Move(Ref<CreatureCard> piece, Motion motion, Vec3 start, Vec3 end) {
    // Of the three actions a motion takes, only the second is filled in, so waiting on the cue
    // ends at the hit and not when the motion has finished.
    const Cue hit;
    ((*piece).*motion)(start, end, {}, hit.Callback(), {});
    return hit;
}

// The place of the cell the piece belongs to, which holds even while an attack has carried the
// piece away from it. PiecePoint is used where the piece itself is meant.
Vec3 HomePoint(Ref<CreatureCard> piece) { return piece->OwnerDesk->Owner().Position(); }

// An attack of 3 shows as "-3", an attack of 0 as "0".
void ShowDamage(const CreatureCard& dealer, Vec3 place) {
    EffectUtils2::OnNumberEffect(std::to_string(-dealer.Attack()), place);
}

void ShowBlow(const CreatureCard& attacker, Vec3 place) {
    CardEffectUtils::EffectParticleDefaultAttack(place, place, attacker.Attack());
    PlayHitSound();
}

}  // namespace

// It is also sent for a creature that stays where it is.
Routine Player::WaitOnCreatureMove(OnCreatureMoveInfo msg) {
    co_await NextFrame();
    const Ref<CreatureCard> piece = FindPiece(msg.CreatureId);
    // A piece that can't be found is passed over silently here, unlike in the attack steps, which
    // hand PieceOf a message for that case.
    if (!piece || msg.BoardOldX == msg.BoardNewX) co_return;
    const Vec3 from = CellPoint(msg.BoardOldX, msg.BoardOldY);
    // The piece must get its new cell before the motion starts, because HomePoint reads the
    // destination from it.
    piece->OwnerDesk = Cell(msg.BoardNewX, msg.BoardNewY);
    piece->PosTF->SetLocalAngles(Vec3(0));
    co_await Move(piece, &CreatureCard::CommonMove, from, HomePoint(piece));
    PlaySound("Sound_Combat_PieceWalk");
}

// ---- Attacking a creature

Routine Player::WaitOnCreatureReadyAttackCreature(OnCreatureReadyAttackCreatureInfo msg) {
    co_await NextFrame();
    const auto attacker = PieceOf(msg.ActiveCreatureId, "WaitOnCreatureReadyAttackCreature 攻擊方不存在，請檢查");
    const auto target = PieceOf(msg.TargetCreatureId, "WaitOnCreatureReadyAttackCreature 防守方不存在，請檢查");
    // Nothing is changed yet; the strike has its own message and starts from wherever the piece
    // stands by then.
    co_await Move(attacker, &CreatureCard::OnReadyAttack, PiecePoint(attacker), PiecePoint(target));
}

// The message carries no damage: each piece takes what the other shows as its attack.
Routine Player::WaitOnCreatureAttackCreature(OnCreatureAttackCreatureInfo msg) {
    co_await NextFrame();
    const auto attacker = PieceOf(msg.ActiveCreatureId, "WaitOnCreatureAttackCreature 攻擊方不存在，請檢查");
    const auto target = PieceOf(msg.TargetCreatureId, "WaitOnCreatureAttackCreature 防守方不存在，請檢查");
    // Read before the motion, so the blow appears where the target stood when the attack began.
    const Vec3 place = PiecePoint(target);
    co_await Move(attacker, &CreatureCard::OnAttack, PiecePoint(attacker), place);

    ShowDamage(*attacker, HomePoint(target));
    ShowDamage(*target, HomePoint(attacker));
    ShowBlow(*attacker, place);
    target->OnBeAttack();
    // Both sides lose health in the same step. An attacker with 3 attack and 5 health against a
    // target with 2 attack and 4 health leaves the target at 1 and the attacker at 3. The result
    // may fall below zero; the piece is taken away by WaitOnCreatureDead, not here.
    target->SetHealth(WrappingSubtract(target->Health(), attacker->Attack()));
    attacker->SetHealth(WrappingSubtract(attacker->Health(), target->Attack()));
}

Routine Player::WaitOnCreatureAttackBackCreature(OnCreatureAttackBackCreatureInfo msg) {
    co_await NextFrame();
    const auto attacker = PieceOf(msg.ActiveCreatureId, "OnCreatureAttackBackCreature 攻擊方不存在，請檢查");
    const auto target = PieceOf(msg.TargetCreatureId, "OnCreatureAttackBackCreature 防守方不存在，請檢查");
    // The motion is given the attacker's cell as its start and the target as its end, so it does
    // not depend on where the piece is now.
    co_await Move(attacker, &CreatureCard::OnAttackBack, HomePoint(attacker), PiecePoint(target));
}

// ---- Attacking a hero

Routine Player::WaitOnCreatureReadyAttackHero(OnCreatureReadyAttackHeroInfo msg) {
    co_await NextFrame();
    const auto attacker = PieceOf(msg.ActiveCreatureId, "WaitOnCreatureReadyAttackHero 攻擊方不存在，請檢查");
    co_await Move(attacker, &CreatureCard::OnReadyAttack, PiecePoint(attacker),
                  hud_->GetHeroPos(SideOf(msg.TargetPlayerId)));
}

Routine Player::WaitOnCreatureAttackHero(OnCreatureAttackHeroInfo msg) {
    co_await NextFrame();
    const auto attacker = PieceOf(msg.ActiveCreatureId, "WaitOnCreatureAttackHero 攻擊方不存在，請檢查");
    const Side side = SideOf(msg.TargetPlayerId);
    const Vec3 place = hud_->GetHeroPos(side);
    co_await Move(attacker, &CreatureCard::OnAttack, PiecePoint(attacker), place);

    ShowDamage(*attacker, place);
    ShowBlow(*attacker, place);
    hud_->SetBeAttackAction(side);
    // The new life comes from the panel and the attacker's shown attack: 20 against an attack of 3
    // gives 17. The attacker itself loses nothing here.
    hud_->SetLife(side, WrappingSubtract(hud_->Panel(side).Health(), attacker->Attack()));
}

Routine Player::WaitOnCreatureAttackBackHero(OnCreatureAttackBackHeroInfo msg) {
    co_await NextFrame();
    const auto attacker = PieceOf(msg.ActiveCreatureId, "WaitOnCreatureAttackBackHero 攻擊方不存在，請檢查");
    co_await Move(attacker, &CreatureCard::OnAttackBack, HomePoint(attacker),
                  hud_->GetHeroPos(SideOf(msg.TargetPlayerId)));
}

// ---- Numbers and shakes, which only a remote server asks for

Routine Player::WaitOnCreatureShowNumber(OnCreatureShowNumberInfo msg) {
    co_await NextFrame();
    // The number is shown just as it was sent, and the creature's health stays untouched.
    EffectUtils2::OnNumberEffect(msg.Number, PiecePoint(PieceOf(msg.TargetCreatureId)));
}

Routine Player::WaitOnHeroShowNumber(OnHeroShowNumberInfo msg) {
    co_await NextFrame();
    EffectUtils2::OnNumberEffect(msg.Number, hud_->GetHeroPos(SideOf(msg.TargetPlayerId)));
}

Routine Player::WaitOnCreatureNoies(OnCreatureNoiesInfo msg) {
    co_await NextFrame();
    TweenUtils::OnNoies(PieceOf(msg.TargetCreatureId)->ShockEffectPos);
}

Routine Player::WaitOnHeroNoies(OnHeroNoiesInfo msg) {
    co_await NextFrame();
    // A hero has no shake of its own here; the reaction to being attacked takes its place.
    hud_->SetBeAttackAction(SideOf(msg.TargetPlayerId));
}

}  // namespace ClientCore

/*
 * Plays back changes to creatures and heroes: attack, health, mana, attack type, attached effects,
 * conversion and death. A typical step waits until the message's effect hits its target and only
 * then changes the number, so that cause and result are seen together. Creature steps mostly share
 * ReachCreature for that wait, while hero steps read the old value from the HUD panel and write
 * the new one back. Changed decides for both whether an amount is added or replaces the value.
 */
#include "battle_client/playback/step_support.h"

namespace ClientCore {
namespace {

using namespace MessageProtocol;
using namespace Playback;

constexpr int kAdd = 0, kSet = 1;          // the Condition of a number's change
constexpr int kSecret = 0, kAttached = 1;  // that of an attached effect's

// With a value of 5 and an amount of -2, kAdd gives 3 and kSet gives -2. An unknown condition
// leaves the value alone. The sum wraps on overflow, where plain signed addition would be
// undefined.
int Changed(int value, int condition, int amount) {
    return condition == kSet ? amount : condition == kAdd ? Kyth::WrappingAdd(value, amount) : value;
}

// The effect is started but not waited for, so the number changes at the same moment.
void Sparkle(const char* effect, Ref<NumberAct> number) {
    const Vec3 place = number->Owner().Position();
    NamedEffect{effect, place, place}.Play();
}

void ChangeAttack(CreatureCard& piece, int condition, int amount) {
    piece.SetAttack(Changed(piece.Attack(), condition, amount));
    Sparkle("ATKEffect", piece.AttackNum);
}

// The sign of the amount picks the display, whatever the condition. Zero shows nothing, but the
// health is still written, which matters for kSet.
void ChangeHealth(CreatureCard& piece, int condition, int amount) {
    if (amount < 0) {
        piece.OnBeAttack();
        PlayHitSound();
        EffectUtils2::OnNumberEffect(std::to_string(amount), NumberPoint(PiecePoint(piece)));
    } else if (amount > 0) {
        Sparkle("HPEffect", piece.HealthNum);
    }
    piece.SetHealth(Changed(piece.Health(), condition, amount));
}

}  // namespace

// The effect flies from the place ReturnPosition finds for the change to the target. The returned
// cue has to be awaited by the caller, who also chooses the moment.
Cue Player::PlayChange(const ChangeFields& change, Vec3 target, Moment moment) const {
    return NamedEffect{change.EffectId, ReturnPosition("", change), target}.PlayUntil(moment);
}

// Takes its own copy of the common fields, so it doesn't depend on the caller's message during the
// waits. Callers look the piece up again afterwards instead of getting it from here.
Routine Player::ReachCreature(ChangeFields change, Kyth::Guid creature) const {
    co_await NextFrame();
    co_await PlayChange(change, PiecePoint(PieceOf(creature)), Moment::Hit);
}

// ---- Creatures

Routine Player::WaitOnCreatureAtkChange(OnCreatureAtkChangeInfo msg) {
    co_await ReachCreature(msg, msg.TargetCreatureId);
    ChangeAttack(*PieceOf(msg.TargetCreatureId), msg.Condition, msg.AtkChangeValue);
}

Routine Player::WaitOnCreatureHpChange(OnCreatureHpChangeInfo msg) {
    co_await ReachCreature(msg, msg.TargetCreatureId);
    ChangeHealth(*PieceOf(msg.TargetCreatureId), msg.Condition, msg.HpChangeValue);
}

Routine Player::WaitOnCreatureHpAtkChange(OnCreatureHpAtkChangeInfo msg) {
    co_await ReachCreature(msg, msg.TargetCreatureId);
    CreatureCard& piece = *PieceOf(msg.TargetCreatureId);
    // Both numbers share one condition: either both amounts are added or both replace the old
    // values.
    ChangeHealth(piece, msg.Condition, msg.HpChangeValue);
    ChangeAttack(piece, msg.Condition, msg.ATKChangeValue);
}

Routine Player::WaitOnCreatureAttackTypeChange(OnCreatureAttackTypeChangeInfo msg) {
    co_await ReachCreature(msg, msg.TargetCreatureId);
    CreatureCard& piece = *PieceOf(msg.TargetCreatureId);
    // Condition selects the type here and has nothing to do with adding or setting. Other values
    // leave the type as it is.
    if (msg.Condition == 1) piece.SetAttackType(KythCore::kRangedAttack);
    if (msg.Condition == 0) piece.SetAttackType(KythCore::kCommonAttack);
}

Routine Player::WaitOnCreatureAttackEffectChange(OnCreatureAttackEffectChangeInfo msg) {
    co_await ReachCreature(msg, msg.TargetCreatureId);
    PieceOf(msg.TargetCreatureId)->AttackEffectId = msg.AttackEffectId;
}

Routine Player::WaitOnMonsterAppendEffect(OnMonsterAppendEffectInfo msg) {
    co_await ReachCreature(msg, msg.TargetCreatureId);
    CreatureCard& piece = *PieceOf(msg.TargetCreatureId);
    if (msg.Condition == kAttached) piece.OnAddAppendEffect(msg.AppendEffectId, msg.SourceType);
    if (msg.Condition == kSecret) piece.OnAddSecretEffect(msg.AppendEffectId, msg.SourceType);
}

Routine Player::WaitOnMonsterRemoveAppendEffect(OnMonsterRemoveAppendEffectInfo msg) {
    co_await ReachCreature(msg, msg.TargetCreatureId);
    CreatureCard& piece = *PieceOf(msg.TargetCreatureId);
    // Zero removes the one effect named by AppendEffectId. Any other value clears the whole kind
    // chosen by Condition, and the id is not used.
    const bool all = msg.RemoveType != 0;
    if (msg.Condition == kAttached)
        all ? piece.OnRemoveAllAppendEffect() : piece.OnRemoveOneAppendEffect(msg.AppendEffectId);
    if (msg.Condition == kSecret)
        all ? piece.OnRemoveAllSecretEffect() : piece.OnRemoveOneSecretEffect(msg.AppendEffectId);
}

Routine Player::WaitOnUntiConversion(OnUntiConversionInfo msg) {
    const Ref<CreatureCard> piece = PieceOf(msg.UnitId);
    // Unlike the number changes, this waits for the end of the effect, so the piece changes only
    // when the effect is over.
    co_await PlayChange(msg, PiecePoint(piece), Moment::End);
    piece->UntiConversion(msg.CardId);
}

Routine Player::WaitOnCreatureDead(OnCreatureDeadInfo msg) {
    co_await NextFrame();
    // The cue is made first so that its callback can go into OnDeath. The step lasts until the
    // piece calls it.
    const Cue faded;
    PieceOf(msg.TargetCreatureId)->OnDeath(msg.DeadType, faded.Callback());
    co_await faded;
}

// ---- Heroes

Routine Player::WaitOnHeroHpChange(OnHeroHpChangeInfo msg) {
    co_await NextFrame();
    const Side side = SideOf(msg.TargetPlayerIndex);
    const Vec3 hero = hud_->GetHeroPos(side);
    co_await PlayChange(msg, hero, Moment::Hit);

    const std::string number = std::to_string(msg.HpChangeValue);
    // Zero counts as a hit here: it shows "0" with the hit sound and reaction, whereas
    // ChangeHealth shows nothing for it.
    if (msg.HpChangeValue > 0) {
        EffectUtils2::OnNumberEffect(number, NumberPoint(hero), {0, 1, 0}, Engine::kWhite);
    } else {
        hud_->SetBeAttackAction(side);
        PlayHitSound();
        EffectUtils2::OnNumberEffect(number, NumberPoint(hero));
    }
    // The new life is based on what the panel shows. With 20 on the panel, kAdd and -3, it becomes
    // 17.
    hud_->SetLife(side, Changed(hud_->Panel(side).Health(), msg.Condition, msg.HpChangeValue));
}

Routine Player::WaitOnHeroManaChange(OnHeroManaChangeInfo msg) {
    co_await NextFrame();
    const Side side = SideOf(msg.TargetPlayerIndex);
    const Vec3 place = hud_->Hero(side).heroManaPosTF->Position();
    const NamedEffect effect{msg.EffectId, place, place};
    co_await effect.PlayUntil(Moment::Hit);

    if (msg.ManaChangeValue <= 0) hud_->SetBeAttackAction(side);
    hud_->SetMana(side, Changed(hud_->Panel(side).Mana(), msg.Condition, msg.ManaChangeValue));
    // In the player's own turn the mana is copied from the bottom panel into the player before
    // ShowChoices runs, so the choices are shown with the new amount. This happens whichever hero
    // was the target.
    if (!IsActivePlayer) co_return;
    SetMana(hud_->PlayerBoxBottom->Mana());
    ShowChoices();
}

}  // namespace ClientCore

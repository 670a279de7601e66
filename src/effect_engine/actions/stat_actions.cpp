// The actions that change a number or a text of creatures and heroes. Each change is announced before it is made.

#include "core/wrapping.h"
#include "effect_engine/actions/action_support.h"

namespace KythServer::ServerEffectParser {
namespace {

using namespace Core;
using namespace MessageProtocol;

// Serves twice: for ids that lead to no creature, and in ChangeHealth for a creature that was
// announced but is no longer alive when its change is due.
constexpr std::string_view kWoundedIsGone = "受傷害的生物目標不存在，略過";
constexpr std::string_view kAttackerIsGone = "指定加減攻擊的生物目標不存在，請檢查錯誤（蠻有可能出現在ＡＩ執行時";

// Condition 0 adds the amount and 1 sets it; any other changes nothing.
std::optional<int> Changed(int value, int condition, int amount) {
    // A negative amount lowers the value: 5 with amount -3 becomes 2 under condition 0, and -3
    // under condition 1. The sum wraps at the limits of int, where a plain signed addition would
    // be undefined.
    if (condition == 0) return Kyth::WrappingAdd(value, amount);
    if (condition == 1) return amount;
    return std::nullopt;
}

// Reads the attack at the moment of the change, so several changes in a row build on each other.
// With an unknown condition SetAttack is not called at all.
void ChangeAttack(CreatureState& creature, int condition, int amount) {
    if (const auto attack = Changed(creature.Attack(), condition, amount)) creature.SetAttack(*attack);
}

// Announces and applies a change to one creature after another.
template <class Info, class Apply>
void ChangeEach(Run& run, const Guids& ids, std::string_view missing_line, Info message, Apply apply) {
    // Finishes one creature before it announces the next, unlike ChangeHealth. The message is a
    // copy of the caller's, which leaves the loop free to write each target into it.
    ForEachCreature(run, ids, missing_line, [&](CreatureState& creature) {
        message.TargetCreatureId = creature.NetId;
        run.Server.SendToAll(message);
        apply(creature);
    });
    // One board is enough for the whole list, and it goes out after the last change so that it can
    // show them all.
    run.Server.SendBoardToAllClient();
}

// Announces every change before it makes the first, so that the doomed take no part in each other's death triggers.
template <class Info>
void ChangeHealth(Run& run, const Guids& ids, std::string_view missing_line, Info message, std::optional<int> attack) {
    // Worked out twice for each creature: once as a forecast for the mark below, and again when
    // the change is made, because the health may have moved in between.
    const auto new_health = [&](const CreatureState& creature) {
        return Changed(creature.Health(), message.Condition, message.HpChangeValue);
    };
    std::vector<CreatureState*> announced;
    ForEachCreature(run, ids, missing_line, [&](CreatureState& creature) {
        // The mark has to be set for the whole list before any health changes, since the trigger
        // handler passes over creatures that bear it. Health 3 with condition 0 and amount -5 is
        // forecast as -2 and gets the mark; with amount -2 it is forecast as 1 and does not.
        if (new_health(creature).value_or(0) <= 0) creature.NearDeath = true;
        message.TargetCreatureId = creature.NetId;
        run.Server.SendToAll(message);
        // Pointers are kept, not ids, so a creature's object must outlive its death: the second
        // loop still reads IsAlive through them.
        announced.push_back(&creature);
    });
    for (CreatureState* creature : announced) {
        // The changes made to creatures earlier in the list may have finished this one off in the
        // meantime. It was announced, but it gets no further change.
        if (!creature->IsAlive) {
            DebugManager::LogError(kWoundedIsGone);
            continue;
        }
        // Starts from the present health, not from the forecast. A creature announced at 5 with
        // amount -2 that has since lost 1 ends at 2, not 3.
        if (const auto health = new_health(*creature)) creature->SetHealth(*health);
        // Attack follows health, so whatever SetHealth sets off still sees the old attack.
        if (attack) ChangeAttack(*creature, message.Condition, *attack);
    }
    run.Server.SendBoardToAllClient();
}

void MonsterATK(Run& run, Guids creatures, int condition, int attack, std::string_view effect_id) {
    auto message = NewChange<OnCreatureAtkChangeInfo>(run, effect_id);
    message.Condition = condition;
    message.AtkChangeValue = attack;
    ChangeEach(run, creatures, "指定加減攻擊的生物目標不存在，請檢查錯誤", message,
               [&](CreatureState& creature) { ChangeAttack(creature, condition, attack); });
}

// Passes no attack, so ChangeHealth leaves that number alone.
void MonsterHP(Run& run, Guids creatures, int condition, int health, std::string_view effect_id) {
    auto message = NewChange<OnCreatureHpChangeInfo>(run, effect_id);
    message.Condition = condition;
    message.HpChangeValue = health;
    ChangeHealth(run, creatures, kWoundedIsGone, message, std::nullopt);
}

// The one condition governs both numbers. With condition 0, health -1 and attack 2, a creature
// with attack 3 and health 4 ends with attack 5 and health 3.
void MonsterHPATK(Run& run, Guids creatures, int condition, int health, int attack, std::string_view effect_id) {
    auto message = NewChange<OnCreatureHpAtkChangeInfo>(run, effect_id);
    message.Condition = condition;
    message.HpChangeValue = health;
    message.ATKChangeValue = attack;
    ChangeHealth(run, creatures, "血量攻擊力變動的生物目標不存在，略過", message, attack);
}

// Condition 1 makes the attack ranged and 0 makes it common.
void MonsterAttackTypeChange(Run& run, Guids creatures, int condition, std::string_view effect_id) {
    auto message = NewChange<OnCreatureAttackTypeChangeInfo>(run, effect_id);
    message.Condition = condition;
    // Any other condition is still announced, and the board still sent, but the attack type stays
    // as it was.
    ChangeEach(run, creatures, kAttackerIsGone, message, [&](CreatureState& creature) {
        if (condition == 1) creature.AttackType = KythCore::kRangedAttack;
        if (condition == 0) creature.AttackType = KythCore::kCommonAttack;
    });
}

// The new id is stored as given and not looked up, so an unknown one goes unnoticed at this point.
void MonsterAttackEffectChange(Run& run, Guids creatures, std::string_view attack_effect_id,
                               std::string_view effect_id) {
    auto message = NewChange<OnCreatureAttackEffectChangeInfo>(run, effect_id);
    message.AttackEffectId = attack_effect_id;
    ChangeEach(run, creatures, kAttackerIsGone, message,
               [&](CreatureState& creature) { creature.AttackEffectId = attack_effect_id; });
}

// Unlike ChangeEach, this sends the board after every hero, followed by that player's own state,
// so the players see each step of a longer list.
template <class Info, class Apply>
void ChangeEachHero(Run& run, const Ints& seats, std::string_view missing_line, Info message, Apply apply) {
    ForEachPlayer(run, seats, missing_line, [&](PlayerState& player) {
        message.TargetPlayerIndex = player.IndexNum;
        run.Server.SendToAll(message);
        apply(player);
        run.Server.SendBoardToAllClient();
        run.Server.SendPlayerStateToAllClients(player);
    });
}

// No bounds are applied here: life 3 with condition 0 and amount -5 calls SetLife with -2. Any
// limit is a matter for the setter.
void HeroHP(Run& run, Ints seats, int condition, int amount, std::string_view effect_id) {
    auto message = NewChange<OnHeroHpChangeInfo>(run, effect_id);
    message.Condition = condition;
    message.HpChangeValue = amount;
    ChangeEachHero(run, seats, "Hp變動的英雄目標不存在，請檢查錯誤", message, [&](PlayerState& player) {
        if (const auto life = Changed(player.Life(), condition, amount)) player.SetLife(*life);
    });
}

// Follows the path of HeroHP and shares its rule for conditions: condition 1 with amount 10 makes
// the mana 10, whatever it was before.
void HeroMana(Run& run, Ints seats, int condition, int amount, std::string_view effect_id) {
    auto message = NewChange<OnHeroManaChangeInfo>(run, effect_id);
    message.Condition = condition;
    message.ManaChangeValue = amount;
    ChangeEachHero(run, seats, "Mana變動的英雄目標不存在，請檢查錯誤", message, [&](PlayerState& player) {
        if (const auto mana = Changed(player.Mana(), condition, amount)) player.SetMana(*mana);
    });
}

}  // namespace

// Lists the actions of this file under their names. The helpers above stay out, since no script
// calls them directly.
OperationTable StatActions() {
    return {
        KYTH_OPERATION(MonsterATK),
        KYTH_OPERATION(MonsterHP),
        KYTH_OPERATION(MonsterHPATK),
        KYTH_OPERATION(MonsterAttackTypeChange),
        KYTH_OPERATION(MonsterAttackEffectChange),
        KYTH_OPERATION(HeroHP),
        KYTH_OPERATION(HeroMana),
    };
}

}  // namespace KythServer::ServerEffectParser

/*
 * Runs the battle phase for the current player's creatures. Each one looks for a target, announces
 * the attack, looks again and then strikes, or steps forward when nothing is in reach. Effect
 * triggers run between these steps and may change the board, so aliveness and targets are checked
 * anew instead of being carried over. Damage lowers health and marks a creature as near death, but
 * no code here takes it off the board. The row helpers at the end derive direction from the
 * current player, so they hold only for that player's creatures.
 */
#include "battle_server/handlers/battle_turn_handler.h"

#include <algorithm>

#include "battle_server/server_manager.h"
#include "core/wrapping.h"
#include "effect_engine/effect_trigger_handler.h"

namespace KythServer::Handler {

using namespace Core;
using namespace GameReadOnlySetting;
using namespace MessageProtocol;

namespace {

constexpr int kLastRow = BattleBoardHeight - 1;

// Also true for rows beyond the board, which lets GetMovePosX pass in a step that has not been
// checked.
bool IsHomeRow(int row) { return row <= 0 || row >= kLastRow; }

// A creature with 3 health that takes 5 ends at -2 and is marked; the mark is never taken back
// here. The subtraction wraps on overflow, so extreme values from effects stay defined.
void Wound(CreatureState& creature, int damage) {
    const int health = Kyth::WrappingSubtract(creature.Health(), damage);
    if (health <= 0) creature.NearDeath = true;
    creature.SetHealth(health);
}

// A blow from a distance is shown as a change of health that flies from the attacker.
template <class HpChange>
HpChange RangedHit(const CreatureState& attacker) {
    // The value is a signed change, so an attack of 3 is sent as -3. The caller adds the target,
    // which is the part that differs between a creature and a hero.
    HpChange hit;
    hit.HpChangeValue = -attacker.Attack();
    hit.TriggerPlayerIndex = attacker.ownerPlayerState->IndexNum;
    hit.TriggerCreatureId = attacker.NetId;
    hit.EffectId = attacker.AttackEffectId;
    return hit;
}

}  // namespace

void BattleTurnHandler::OnBattleTurn() {
    for (CreatureState* creature : server.GetPlayerCreatureList(*server.CurrentPlayer)) {
        // The list is requested once, before the first blow, so a creature in it may have died by
        // the time its go comes.
        if (!creature->IsAlive) continue;
        if (creature->Status != kDefenceStance && creature->Status != kBuildingStance) {
            CanAttack(*creature);
            // The triggers of CanAttack can kill the attacker. FindTarget then finds nothing and
            // DoMove returns at once, so a dead creature neither strikes nor steps.
            if (!DoAttack(*creature)) DoMove(*creature);
            OnCreatureAttackBack(*creature);
        }
        // Stops the remaining creatures once the game is decided; the end of the phase is still
        // announced below.
        if (server.GameFinished) break;
    }
    DoBoardCardActionEnd();
}

// Looks ahead row by row and returns the nearest enemy creature, or the enemy hero once the end
// row is reached. For player 0, a ranged attacker on row 2 looks at row 1 and then row 0; if
// neither holds an enemy, it hits the hero at distance 1. A melee attacker there stops after row 1
// and finds nothing.
BattleTurnHandler::Target BattleTurnHandler::FindTarget(const CreatureState& attacker, Scan scan) const {
    if (!attacker.IsAlive) return {};
    const bool logs = scan == Scan::Logged && Kyth::Log::Wants(Kyth::Log::Level::Info);
    const int reach = attacker.AttackType == KythCore::kRangedAttack ? 2 : 1;
    for (int distance = 0; distance < reach; ++distance) {
        const int row = GetAttackPosX(attacker.BoardX, distance);
        CreatureState* ahead = server.GetCreatureInAllCreature(server.GetCreatureId(row, attacker.BoardY));
        // Tested before the end row, so an enemy creature standing there shields its hero. A
        // creature of the attacker's own side does not end the scan, so a ranged attacker can
        // shoot past it.
        if (ahead && ahead->OwnerNetId != attacker.OwnerNetId) {
            if (logs)
                DebugManager::Log("NetID: {}  的卡片準備攻擊NetID為的卡: {}", attacker.NetId.ToString(),
                                  ahead->NetId.ToString());
            return {.Creature = ahead, .Distance = distance};
        }
        if (GetIsOnEndPos(row)) {
            if (logs)
                DebugManager::Log("到達終點,準備攻擊敵方玩家: {} {}", attacker.OwnerNetId.ToString(),
                                  attacker.NetId.ToString());
            return {.Hero = server.CurrentOpponent, .Distance = distance};
        }
        if (ahead && logs) {
            DebugManager::Log("陣營相同為玩家編號: {}  NetID: {} 無法攻擊 NetID: {}", attacker.OwnerNetId.ToString(),
                              attacker.NetId.ToString(), ahead->NetId.ToString());
        }
    }
    return {};
}

void BattleTurnHandler::CanAttack(CreatureState& attacker) {
    // Silent, because DoAttack repeats the scan and would log the same lines a second time.
    const Target target = FindTarget(attacker, Scan::Silent);
    if (target.Creature) OnCreatureReadyAttackCreature(attacker, *target.Creature);
    if (target.Hero) OnCreatureReadyAttackHero(attacker, *target.Hero);
}

// Looks again, since the triggers of the announcement may have changed the board.
bool BattleTurnHandler::DoAttack(CreatureState& attacker) {
    const Target target = FindTarget(attacker, Scan::Logged);
    if (target.Creature) OnCreatureAttackCreature(attacker, *target.Creature, target.Distance);
    if (target.Hero) OnCreatureAttackHero(attacker, *target.Hero, target.Distance);
    return target.Creature || target.Hero;
}

void BattleTurnHandler::DoMove(CreatureState& creature) {
    if (!creature.IsAlive) return;
    const Cell from{creature.BoardX, creature.BoardY};
    const int row = GetMovePosX(from.X);
    Kyth::Guid& ahead = server.ServerMainBoard.Item(BattleBoardConvert(row, from.Y));
    // When no step is allowed, row is the creature's own row and this cell holds its own id, so
    // the one test covers both a blocked way and the end of the way. The swap moves the id forward
    // and leaves the empty id behind; BoardX must change with it to keep board and creature in
    // agreement.
    if (ahead.IsEmpty()) {
        std::swap(ahead, server.ServerMainBoard.Item(BattleBoardConvert(from.X, from.Y)));
        creature.BoardX = row;
    }
    const Cell to{creature.BoardX, creature.BoardY};
    // Sent even when the creature stayed, with equal cells. Each viewer gets the cells turned to
    // their own side of the board.
    server.SendToEach([&](const PlayerState& viewer) {
        const Cell before = BattleBoardRotateConvert(viewer.IndexNum, from);
        const Cell after = BattleBoardRotateConvert(viewer.IndexNum, to);
        return OnCreatureMoveInfo{creature.NetId, before.X, before.Y, after.X, after.Y};
    });

    // A step that starts on a home row does not count. For player 0, going from row 2 to row 1
    // raises the triggers, while leaving the last row does not.
    const bool crossed_the_middle = to != from && !IsHomeRow(from.X);
    if (crossed_the_middle) {
        server.OnEffectTrigger("OnCreaturePenetration", {server.CurrentPlayer, &creature});
        server.OnEffectTrigger("OnCreatureReversePenetration", {server.CurrentPlayer, &creature});
    }
}

void BattleTurnHandler::OnCreatureAttackBack(const CreatureState& creature) {
    // Sent after every go, whether the creature struck, stepped or died on the way, with its own
    // id in both places.
    server.SendToAll(OnCreatureAttackBackCreatureInfo{{creature.NetId, creature.NetId}});
}

void BattleTurnHandler::DoBoardCardActionEnd() {
    server.SendToAll(OnBattleTurnActionEndInfo{server.CurrentPlayer->IndexNum});
}

void BattleTurnHandler::OnCreatureReadyAttackCreature(CreatureState& attacker, CreatureState& target) {
    server.SendToAll(OnCreatureReadyAttackCreatureInfo{{attacker.NetId, target.NetId}});
    server.OnEffectTrigger("OnCreatureBeforeAttack", {server.CurrentPlayer, &attacker});
    server.OnEffectTrigger("OnCreatureBeforeAttackCreature", {server.CurrentPlayer, &attacker, &target});
    // Seen from the attacked side, so the two creatures change places: the target comes first and
    // the attacker second.
    server.OnEffectTrigger("OnCreatureBeforeBeAttackCreature", {server.CurrentPlayer, &target, &attacker});
}

void BattleTurnHandler::OnCreatureReadyAttackHero(CreatureState& attacker, PlayerState& target) {
    server.SendToAll(OnCreatureReadyAttackHeroInfo{{attacker.NetId, target.IndexNum}});
    server.OnEffectTrigger("OnCreatureBeforeAttack", {server.CurrentPlayer, &attacker});
    server.OnEffectTrigger("OnCreatureBeforeAttackHero",
                           {.CurrentPlayer = server.CurrentPlayer, .Creature = &attacker, .Hero = &target});
    server.OnEffectTrigger("OnPlayerBeforeBeAttackCreature", {server.CurrentPlayer, &attacker});
}

void BattleTurnHandler::OnCreatureAttackCreature(CreatureState& attacker, CreatureState& target, int distance) {
    // Distance 0 means the neighbouring row, a melee blow. A ranged attacker next to its target
    // also lands here and is hit back.
    if (distance == 0) {
        server.SendToAll(OnCreatureAttackCreatureInfo{{attacker.NetId, target.NetId}});
    } else {
        auto hit = RangedHit<OnCreatureHpChangeInfo>(attacker);
        hit.TargetCreatureId = target.NetId;
        server.SendToAll(std::move(hit));
    }
    // Read before the blow: a defender hits back even when it dies of it.
    const int counter_blow = distance == 0 ? target.Attack() : 0;
    server.SendToAll(OnCreatureAttackBackCreatureInfo{{attacker.NetId, target.NetId}});
    Wound(target, attacker.Attack());
    server.OnEffectTrigger("OnCreatureAfterAttack", {server.CurrentPlayer, &attacker});
    server.OnEffectTrigger("OnCreatureAfterAttackCreature", {server.CurrentPlayer, &attacker, &target});
    server.OnEffectTrigger("OnCreatureAfterBeAttackCreature", {server.CurrentPlayer, &target, &attacker});
    // Falls after the triggers above, so they still see the attacker's health without the
    // counter-blow. If an attack of 4 meets a defender with 2 attack and 3 health, the defender
    // drops to -1 and the attacker still loses 2. From a distance the loss is 0.
    Wound(attacker, counter_blow);
    server.SendEveryPlayerState();
}

void BattleTurnHandler::OnCreatureAttackHero(CreatureState& attacker, PlayerState& target, int distance) {
    if (distance == 0) {
        server.SendToAll(OnCreatureAttackHeroInfo{{attacker.NetId, target.IndexNum}});
    } else {
        auto hit = RangedHit<OnHeroHpChangeInfo>(attacker);
        hit.TargetPlayerIndex = target.IndexNum;
        server.SendToAll(std::move(hit));
    }
    server.SendToAll(OnCreatureAttackBackHeroInfo{{attacker.NetId, target.IndexNum}});
    target.SetLife(Kyth::WrappingSubtract(target.Life(), attacker.Attack()));
    // Goes out before the triggers, unlike in a fight between creatures, so this message shows the
    // blow itself and not what the triggers change afterwards.
    server.SendEveryPlayerState();
    server.OnEffectTrigger("OnCreatureAfterAttack", {server.CurrentPlayer, &attacker});
    server.OnEffectTrigger("OnCreatureAfterAttackHero",
                           {.CurrentPlayer = server.CurrentPlayer, .Creature = &attacker, .Hero = &target});
    server.OnEffectTrigger("OnPlayerAfterBeAttackCreature", {server.CurrentPlayer, &attacker});
}

// Player 0 advances towards row 0 and player 1 towards the last row.
int BattleTurnHandler::Forward() const { return server.CurrentPlayer->IndexNum == 0 ? -1 : 1; }

int BattleTurnHandler::GetAttackPosX(int row, int distance) const {
    // The clamp matters for a creature already on the end row: for player 0, row 0 minus 1 is held
    // at 0, so the board lookup stays within range.
    return std::clamp(row + Forward() * (distance + 1), 0, kLastRow);
}

// Creatures never step onto a home row; the unchanged row means stay. For player 0, row 2 leads to
// row 1, but row 1 stays, because the next row would be 0.
int BattleTurnHandler::GetMovePosX(int row) const { return IsHomeRow(row + Forward()) ? row : row + Forward(); }

bool BattleTurnHandler::GetIsOnEndPos(int row) const { return row == (Forward() < 0 ? 0 : kLastRow); }

}  // namespace KythServer::Handler

// The actions that change who stands where: summons, destruction, moves and conversion.

#include <algorithm>

#include "effect_engine/actions/action_support.h"

namespace KythServer::ServerEffectParser {
namespace {

using namespace Core;
using namespace MessageProtocol;

// Used by the two summon actions that take no effect id from the script.
constexpr std::string_view kPlainSummonEffect = "SummonA";

// Status 0 summons for the acting player and 1 for the other; any other names nobody.
PlayerState* OwnerByStatus(const Run& run, int status) {
    if (status == 0) return &ActingPlayer(run);
    return status == 1 ? &run.Server.GetNextPlayer(ActingPlayer(run).IndexNum) : nullptr;
}

// Guards the front() call in the two actions that take their owner as a list of seats. Only the
// first seat counts; with an empty list the whole action is dropped.
bool NamesOwner(std::string_view action, const Ints& seats) {
    if (seats.empty()) DebugManager::LogError("{} _heroArray 數量小於1,略過", action);
    return !seats.empty();
}

// The two below pair cards with fields, and pass over a pair whose field is taken.
void SummonCards(Run& run, const Texts& cards, const Ints& fields, PlayerState* owner, int summon_type, int dead_status,
                 std::string_view effect_id) {
    // The shorter list sets the number of pairs: 3 cards and 2 fields give 2, and the third card
    // is ignored. A card whose field is taken is not moved on to the next field.
    for (std::size_t i = 0; i < std::min(cards.size(), fields.size()); ++i) {
        // Asked anew for each pair, because the summon before it may have filled this field.
        if (!run.Server.CanSummonOn(fields[i])) continue;
        // The owner is checked only here, after the field test, so a status that names nobody
        // matters only once a pair has a usable field.
        run.Server.CreateCreature(Required(cards[i], "card id"), fields[i], summon_type, Required(owner, "owner"),
                                  dead_status, effect_id);
    }
}

void SummonInstances(Run& run, const Guids& cards, const Ints& fields, PlayerState* owner, int summon_type,
                     std::string_view effect_id) {
    for (std::size_t i = 0; i < std::min(cards.size(), fields.size()); ++i) {
        if (!run.Server.CanSummonOn(fields[i])) continue;
        PlayerState& player = Required(owner, "owner");
        const CardState& card = run.Server.GetUniqueCardInAllCard(cards[i]);
        // An instance whose card has an empty NetId is passed over, and the remaining pairs still
        // go ahead.
        if (!card.NetId.IsEmpty()) run.Server.CreateCreature(card, fields[i], summon_type, player, effect_id);
    }
}

void SummonMonster(Run& run, Texts cards, Ints fields, int status, int summon_type, int dead_status) {
    SummonCards(run, cards, fields, OwnerByStatus(run, status), summon_type, dead_status, kPlainSummonEffect);
}

void SummonMonsterAddEffect(Run& run, Texts cards, Ints fields, int status, int summon_type, int dead_status,
                            std::string_view effect_id) {
    SummonCards(run, cards, fields, OwnerByStatus(run, status), summon_type, dead_status, effect_id);
}

void SummonMonsterAddEffectFix(Run& run, Texts cards, Ints fields, Ints seats, int summon_type, int dead_status,
                               std::string_view effect_id) {
    if (!NamesOwner("SummonMonsterAddEffectFix", seats)) return;
    SummonCards(run, cards, fields, &run.Server.PlayerAt(seats.front()), summon_type, dead_status, effect_id);
}

void SummonMonsterWithUniqueCard(Run& run, Guids cards, Ints fields, int status, int summon_type) {
    SummonInstances(run, cards, fields, OwnerByStatus(run, status), summon_type, kPlainSummonEffect);
}

void SummonMonsterWithUniqueCardAddEffect(Run& run, Guids cards, Ints fields, int status, int summon_type,
                                          std::string_view effect_id) {
    SummonInstances(run, cards, fields, OwnerByStatus(run, status), summon_type, effect_id);
}

void SummonMonsterWithUniqueCardAddEffectFix(Run& run, Guids cards, Ints fields, Ints seats, int summon_type,
                                             std::string_view effect_id) {
    if (!NamesOwner("SummonMonsterWithUniqueCardAddEffectFix", seats)) return;
    SummonInstances(run, cards, fields, &run.Server.PlayerAt(seats.front()), summon_type, effect_id);
}

// Condition 1 forces the graveyard and the death triggers, 2 forbids both, any other leaves them to the creature.
void MonsterDestroy(Run& run, Guids creatures, int condition, std::string_view) {
    ForEachCreature(run, creatures, kTargetIsGone, [&](CreatureState& creature) {
        // Both flags get the same value, true for 1 and false for 2. They are written before the
        // destruction so that they already hold while it runs.
        if (condition == 1 || condition == 2) creature.IsDeadIntoDead = creature.IsDeadEffectTrigger = condition == 1;
        run.Server.DestroyCreature(creature);
    });
    // Reached even when a missing target ended the loop early, since the creatures before it have
    // already been destroyed.
    run.Server.SendBoardToAllClient();
}

// Condition 0 wants exactly one of the two cells taken, 1 both, and 2 at least one.
bool MayExchange(int condition, int taken_cells) {
    // Two empty cells count as 0, which none of the conditions accepts, so there is always at
    // least one creature to move. An unknown condition is logged and refused.
    if (condition == 0) return taken_cells == 1;
    if (condition == 1) return taken_cells == 2;
    if (condition == 2) return taken_cells > 0;
    DebugManager::LogError("MoveMonsterField發生例外喔");
    return false;
}

// Keeps the two records of a position in step: the id on the board and the coordinates in the
// creature. When the id belongs to no creature, as for an emptied cell, only the board changes.
void Put(ServerManager& server, Kyth::Guid id, int field) {
    server.ServerMainBoard.Item(field) = id;
    if (CreatureState* creature = server.GetCreatureInAllCreature(id)) {
        creature->BoardX = GameReadOnlySetting::BattleBoardConvert(field).X;
        creature->BoardY = GameReadOnlySetting::BattleBoardConvert(field).Y;
    }
}

void MoveMonsterField(Run& run, Ints fields_a, Ints fields_b, int condition) {
    for (std::size_t i = 0; i < std::min(fields_a.size(), fields_b.size()); ++i) {
        // Both ids are read before either cell is written, as the first Put overwrites one of
        // them. They are read per pair, so a later pair sees the moves of the earlier ones.
        const Kyth::Guid one = run.Server.GetCreatureId(fields_a[i]);
        const Kyth::Guid two = run.Server.GetCreatureId(fields_b[i]);
        // Each negated test adds 1 for a taken cell: a creature on one field and nothing on the
        // other gives 1, which conditions 0 and 2 allow and 1 refuses.
        if (!MayExchange(condition, !one.IsEmpty() + !two.IsEmpty())) continue;
        // Every viewer gets the same two ids but cells turned to their own seat, so one shared
        // message would not do. The ids are paired with the cells that they stand on before the
        // exchange.
        run.Server.SendToEach([&](const PlayerState& viewer) {
            const Cell a = CellInViewOf(viewer, fields_a[i]);
            const Cell b = CellInViewOf(viewer, fields_b[i]);
            return OnMoveMonsterFieldInfo{one, two, a.X, a.Y, b.X, b.Y};
        });
        // The ids go in crosswise. With a creature on field 3 and field 5 empty, field 3 receives
        // the empty id and field 5 the creature.
        Put(run.Server, two, fields_a[i]);
        Put(run.Server, one, fields_b[i]);
    }
    run.Server.SendBoardToAllClient();
}

void UntiConversion(Run& run, Guids creatures, const std::string& card_id, int summon_type,
                    std::string_view effect_id) {
    // The message is filled once and reused; only UnitId changes from one target to the next.
    auto message = NewChange<OnUntiConversionInfo>(run, effect_id);
    message.CardId = card_id;
    message.SummonType = summon_type;
    ForEachCreature(run, creatures, "指定轉換的單位目標不存在，請檢查錯誤", [&](const CreatureState& creature) {
        // Tests the new card with the health from its table entry. The return leaves only the
        // lambda, so the loop goes on to the next target; a card id that the table lacks throws.
        if (!run.Server.CanStandOnBoard(card_id, run.Server.Config().CardCollection.At(card_id).Health)) return;
        message.UnitId = creature.NetId;
        // Clients are told of the conversion before the server carries it out, and the full board
        // follows after the last target.
        run.Server.SendToAll(message);
        run.Server.UntiConversion(creature.NetId, card_id, summon_type);
    });
    run.Server.SendBoardToAllClient();
}

}  // namespace

// The actions have internal linkage, so this table is the only way to reach them from outside. An
// action left out of it cannot be run.
OperationTable BoardActions() {
    return {
        KYTH_OPERATION(SummonMonster),
        KYTH_OPERATION(SummonMonsterAddEffect),
        KYTH_OPERATION(SummonMonsterAddEffectFix),
        KYTH_OPERATION(SummonMonsterWithUniqueCard),
        KYTH_OPERATION(SummonMonsterWithUniqueCardAddEffect),
        KYTH_OPERATION(SummonMonsterWithUniqueCardAddEffectFix),
        KYTH_OPERATION(MonsterDestroy),
        KYTH_OPERATION(MoveMonsterField),
        KYTH_OPERATION(UntiConversion),
    };
}

}  // namespace KythServer::ServerEffectParser

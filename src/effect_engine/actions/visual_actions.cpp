// The actions that only show something: a named effect from one end to another.

#include <algorithm>

#include "effect_engine/actions/action_support.h"

namespace KythServer::ServerEffectParser {
namespace {

using Core::PlayerState;
using MessageProtocol::OnPlaysSpecialEffectGeneralInfo;
using MessageProtocol::OnPlaysSpecialEffectInfo;

// A message's Type is its start plus four times its end.
enum class End { Creature, Field, Hero, HeroSkill };
// Must match the number of values in End, or two different pairs would share a Type. Field to Hero
// gives 1 + 4 * 2 = 9, and HeroSkill to Field gives 3 + 4 * 1 = 7. The order of End is thus part
// of the message and cannot be changed on this side alone.
constexpr int kKindsOfStart = 4;

// Creatures are named by Guid, and fields and seats by number. Hero and HeroSkill both hold seats
// and differ only in the Type they produce.
template <End kEnd>
using ListOf = std::conditional_t<kEnd == End::Creature, Guids, Ints>;

// How the two lists are paired.
enum class Pairing { EachToEach, FirstToEach, EachToFirst };

// The dead count too: an effect may start or end where one fell.
bool Exists(const Run& run, Kyth::Guid creature) {
    if (run.Server.GetCreatureInAllCreature(creature)) return true;
    DebugManager::LogError("指定播放特效的生物目標不存在，請檢查錯誤（蠻有可能出現在ＡＩ執行時");
    return false;
}

// Seats and fields are passed on untested.
bool Exists(const Run&, int) { return true; }

// Writes only the members that belong to its kind of end and leaves the rest as they were. The
// choice is made at compile time because a Guid would not fit the branches for numbers, nor a
// number the one for creatures.
template <End kEnd, class Place>
void FillEnd(const PlayerState& viewer, Place place, int& seat, int& row, int& column, Kyth::Guid& creature) {
    if constexpr (kEnd == End::Creature) {
        creature = place;
    } else if constexpr (kEnd == End::Field) {
        // The same field can lie at a different cell for each viewer, so the cell is worked out
        // per player. X is the row and Y the column.
        row = CellInViewOf(viewer, place).X;
        column = CellInViewOf(viewer, place).Y;
    } else {
        seat = place;
    }
}

// One visual effect, to be shown between any number of pairs of ends.
template <End kFrom, End kTo>
class Effect {
public:
    // Sets what is the same for all pairs and all viewers, so that Show has only the ends left to
    // fill in. Only the number 1 counts as a delay.
    Effect(const Run& run, std::string_view effect_id, int condition, int is_delay) : server_(run.Server) {
        message_.Type = static_cast<int>(kFrom) + kKindsOfStart * static_cast<int>(kTo);
        message_.EffectId = effect_id;
        message_.Condition = condition;
        message_.IsDelay = is_delay == 1;
    }

    // Each viewer gets a fresh copy of the prepared message, so nothing of an earlier pair or
    // another player's view remains in it.
    void Show(typename ListOf<kFrom>::value_type from, typename ListOf<kTo>::value_type to) const {
        server_.SendToEach([&](const PlayerState& viewer) {
            OnPlaysSpecialEffectInfo seen = message_;
            FillEnd<kFrom>(viewer, from, seen.StartPlayerIndex, seen.StartFieldX, seen.StartFieldY,
                           seen.StartCreatureId);
            FillEnd<kTo>(viewer, to, seen.EndPlayerIndex, seen.EndFieldX, seen.EndFieldY, seen.EndCreatureId);
            return seen;
        });
    }

private:
    // Held by reference, so an Effect must not outlive the server of its run.
    const ServerManager& server_;
    OnPlaysSpecialEffectInfo message_;
};

// An unknown creature ends the loop that walks it, except that a creature aimed at fields is only passed over. The
// single end of a one-to-many or many-to-one pairing is not looked up.
template <End kFrom, End kTo, Pairing kPairing = Pairing::EachToEach>
void Between(Run& run, const ListOf<kFrom>& starts, const ListOf<kTo>& ends, std::string_view effect_id, int condition,
             int is_delay) {
    const Effect<kFrom, kTo> effect(run, effect_id, condition, is_delay);
    // Has to come before the loops: taking the first element of an empty span is undefined.
    if (starts.empty() || ends.empty()) return;
    // With 3 starts and 2 ends, EachToEach shows 6 effects, FirstToEach 2 and EachToFirst 3.
    // Elements beyond the first of a single end are ignored.
    for (const auto& start : std::span(starts).first(kPairing == Pairing::FirstToEach ? 1 : starts.size())) {
        if (kPairing != Pairing::FirstToEach && !Exists(run, start)) {
            if (kTo == End::Field) continue;
            return;
        }
        for (const auto& end : std::span(ends).first(kPairing == Pairing::EachToFirst ? 1 : ends.size())) {
            // Ends only the walk for the present start. The next start begins again with the first
            // end and stops at the same gap, so 2 starts with an unknown second end show 2 effects
            // and log the miss twice.
            if (kPairing != Pairing::EachToFirst && !Exists(run, end)) break;
            effect.Show(start, end);
        }
    }
}

// Shows the effect on each creature by making it both start and end, which gives Type 0. The list
// comes as a pointer because it may be missing altogether, which is not the same as being empty.
void PlaysSpecialEffectWithCreature(Run& run, const Guids* creatures, std::string_view effect_id, int condition,
                                    int is_delay) {
    if (!creatures) return DebugManager::LogError("傳入的生物陣列是空值,忽略");
    const Effect<End::Creature, End::Creature> effect(run, effect_id, condition, is_delay);
    for (Kyth::Guid creature : *creatures) {
        // Creatures before the unknown one have already been shown; those after it are not.
        if (!Exists(run, creature)) return;
        effect.Show(creature, creature);
    }
}

// The ends on one side of the general effect. Its type says which of the three lists the players look at.
struct GeneralEnds {
    const Guids& Creatures;
    const Ints& Fields;
    const Ints& Seats;

    // The longest list sets the count, so the lists need not be of equal length and the unused
    // ones can be empty.
    std::size_t Count() const { return std::max({Creatures.size(), Fields.size(), Seats.size()}); }

    // An index beyond the end of a list leaves that list's members at their defaults. With 2
    // creatures and 1 seat, index 1 fills in the creature and no seat.
    void Fill(const PlayerState& viewer, std::size_t i, int& seat, int& row, int& column, Kyth::Guid& creature) const {
        if (i < Creatures.size()) creature = Creatures[i];
        // Only row and column are written here; seat and creature are passed because FillEnd takes
        // all four.
        if (i < Fields.size()) FillEnd<End::Field>(viewer, Fields[i], seat, row, column, creature);
        if (i < Seats.size()) seat = Seats[i];
    }
};

// Pairs every end of one side with every end of the other, so a side whose three lists are all
// empty shows nothing. The ends are not looked up, and the two types go to the players just as the
// script gave them.
void PlaysSpecialEffect(Run& run, int type_a, int type_b, const Guids& creatures_a, const Ints& fields_a,
                        const Ints& seats_a, const Guids& creatures_b, const Ints& fields_b, const Ints& seats_b,
                        std::string_view effect_id, int condition, int is_delay) {
    // The two sides only refer to the caller's lists and must not be kept beyond this call.
    const GeneralEnds a{creatures_a, fields_a, seats_a};
    const GeneralEnds b{creatures_b, fields_b, seats_b};
    const OnPlaysSpecialEffectGeneralInfo message{.TypeA = type_a,
                                                  .TypeB = type_b,
                                                  .EffectId = std::string(effect_id),
                                                  .Condition = condition,
                                                  .IsDelay = is_delay == 1};
    for (std::size_t i = 0; i < a.Count(); ++i) {
        for (std::size_t j = 0; j < b.Count(); ++j) {
            run.Server.SendToEach([&](const PlayerState& viewer) {
                OnPlaysSpecialEffectGeneralInfo seen = message;
                a.Fill(viewer, i, seen.HeroA, seen.FieldXA, seen.FieldYA, seen.MonsterA);
                b.Fill(viewer, j, seen.HeroB, seen.FieldXB, seen.FieldYB, seen.MonsterB);
                return seen;
            });
        }
    }
}

}  // namespace

OperationTable VisualActions() {
    using enum End;
    using enum Pairing;
    // The first two entries are functions of their own; the others are forms of Between, entered
    // with their names written out. Where no pairing is given, each start meets each end.
    return {
        KYTH_OPERATION(PlaysSpecialEffect),
        KYTH_OPERATION(PlaysSpecialEffectWithCreature),
        {"PlaysEffectWithCreatureOneToMany", Bind<Between<Creature, Creature, FirstToEach>>()},
        {"PlaysEffectWithCreatureManyToOne", Bind<Between<Creature, Creature, EachToFirst>>()},
        {"PlaysEffectWithFieldToCreature", Bind<Between<Field, Creature>>()},
        {"PlaysEffectWithHeroToCreature", Bind<Between<Hero, Creature>>()},
        {"PlaysEffectWithHeroSkillToCreature", Bind<Between<HeroSkill, Creature>>()},
        {"PlaysEffectWithCreatureToField", Bind<Between<Creature, Field>>()},
        {"PlaysEffectWithFieldOneToMany", Bind<Between<Field, Field, FirstToEach>>()},
        {"PlaysEffectWithFieldManyToOne", Bind<Between<Field, Field, EachToFirst>>()},
        {"PlaysEffectWithHeroToField", Bind<Between<Hero, Field>>()},
        {"PlaysEffectWithHeroSkillToField", Bind<Between<HeroSkill, Field>>()},
        {"PlaysSpecialEffectWithCreatureToHero", Bind<Between<Creature, Hero>>()},
        {"PlaysEffectWithFieldToHero", Bind<Between<Field, Hero>>()},
        {"PlaysSpecialEffectWithHeroToHero", Bind<Between<Hero, Hero>>()},
        {"PlaysSpecialEffectWithHeroSkillToHero", Bind<Between<HeroSkill, Hero>>()},
    };
}

}  // namespace KythServer::ServerEffectParser

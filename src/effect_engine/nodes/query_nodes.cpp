// Nodes that bring the facts of the event and of the match into a script.

#include "effect_engine/nodes/status_lookups.h"

namespace KythServer::ServerEffectParser {
namespace {

using Context = ServerEffectCacheClass;
using Core::PlayerState;

// The template argument names the context field to read, so one body serves every player of the
// event. The seat comes as a list of one, the form that the nodes taking seats expect. A run
// without that player throws.
template <auto kPlayer>
Ints SeatInContext(Run& run) {
    return {Required(run.Context.*kPlayer, "such player in this run").IndexNum};
}

// Works for creatures and card instances alike, because both carry a NetId. A run without the
// object throws instead of giving an empty list.
template <auto kObject>
Guids IdInContext(Run& run) {
    return {Required(run.Context.*kObject, "such creature or card in this run").NetId};
}

// Gives the context's own list and no copy, so a change made through the returned pointer shows in
// the context too.
Shared<Ints> GetAssignField(Run& run) { return run.Context.AssignField; }

Ints GetPassiveTriggerMonsterPlayerIndex(Run& run) {
    return {Required(run.Context.PassiveTriggerCreature, "passive creature in this run").ownerPlayerState->IndexNum};
}

Guids GetAllMonster(Run& run) { return IdsOf(run.Server.GetAllPlayerCreatureList()); }

// Creatures come grouped by seat, in the order of the seats given: {1, 0} puts those of seat 1
// first. A seat named twice gives its creatures twice, and an empty list gives none without
// logging.
Guids GetMonsterWithPlayer(Run& run, const Ints& seats) {
    Guids ids;
    for (int seat : seats) {
        for (const auto* creature : run.Server.GetPlayerCreatureList(run.Server.PlayerAt(seat)))
            ids.push_back(creature->NetId);
    }
    return ids;
}

// Codes: 0 life, 1 mana, 2 hand size, 3 deck size, 4 graveyard size, 5 is not the activating player.
Ints GetPlayerStatusInt(Run& run, const Ints& seats, int code) {
    // Only code 5 needs this player. A run without an activating player is measured against the
    // current one.
    const PlayerState* activating =
        run.Context.ActivateEffectPlayer ? run.Context.ActivateEffectPlayer : run.Server.CurrentPlayer;
    Ints numbers;
    for (int seat : seats) {
        const PlayerState& player = run.Server.PlayerAt(seat);
        // The position in this array is the code. The sizes set the element type, and the last
        // entry turns a comparison of addresses into 1 or 0: for seats {0, 1} with seat 0
        // activating, code 5 gives {0, 1}.
        const std::array<std::ptrdiff_t, 6> values = {
            player.Life(),           player.Mana(),           std::ssize(player.UniqueCardInHand),
            std::ssize(player.Deck), std::ssize(player.Dead), &player != activating};
        if (code >= 0 && code < std::ssize(values)) {
            numbers.push_back(static_cast<int>(values[code]));
        } else {
            // An unknown code adds nothing for the seat, so the result is then empty and no longer
            // matches the seats by position.
            LogUnknownCode("GetPlayerStatusInt", code);
        }
    }
    return numbers;
}

// One value of each element.
template <class List, class Result, auto kLookup>
Result StatusOfEach(Run& run, const List& subjects, int code) {
    // The result has the length and order of the subjects, even for an unknown code, since the
    // lookups then give a substitute value. Position i therefore still belongs to subject i.
    Result values;
    for (const auto& subject : subjects) values.push_back(kLookup(run.Server, subject, code));
    return values;
}

// Codes: 0 the deck, 1 the graveyard, 2 the base designs of the hand.
Texts GetPlayerStatusStringArray(Run& run, const Ints& seats, int code) {
    constexpr int kBaseDesign = 2;
    // Only the first seat counts; further ones are ignored without a message. The check must come
    // before front(), which has no defined result on an empty list.
    if (!HasSeat(seats)) return {};
    const PlayerState& player = run.Server.PlayerAt(seats.front());
    if (code == 0) return Texts(player.Deck.begin(), player.Deck.end());
    if (code == 1) return Texts(player.Dead.begin(), player.Dead.end());
    // The hand holds instance ids, so each card's design id has to be looked up, while the deck
    // and the graveyard are copied as they are.
    if (code == 2)
        return StatusOfEach<Guids, Texts, GetSingleUniqueCardStatusString>(run, player.UniqueCardInHand, kBaseDesign);
    LogUnknownCode("GetPlayerStatusStringArray", code);
    return {};
}

// Code 0: the hand.
Guids GetPlayerStatusGuidArray(Run& run, const Ints& seats, int code) {
    if (!HasSeat(seats)) return {};
    const PlayerState& player = run.Server.PlayerAt(seats.front());
    // Returned by value, so changing the result leaves the player's hand alone.
    if (code == 0) return player.UniqueCardInHand;
    LogUnknownCode("GetPlayerStatusGuidArray", code);
    return {};
}

// Gives the same texts as code 1 of GetPlayerStatusStringArray, but an empty seat list throws here
// instead of being logged.
Texts GetCardInDead(Run& run, const Ints& seats) {
    const PlayerState& player = run.Server.PlayerAt(seats.at(0));
    return Texts(player.Dead.begin(), player.Dead.end());
}

}  // namespace

// Three families share StatusOfEach: the CardStatus nodes take design ids as texts, the
// CardDataStatus nodes take ids of card instances, and the MonsterStatus nodes take ids of
// creatures.
OperationTable QueryNodes() {
    return {
        {"GetComputeAssignPlayerIndex", Bind<SeatInContext<&Context::ComputeAssignPlayer>>()},
        {"GetAttackTargetPlayer", Bind<SeatInContext<&Context::AttackTargetPlayer>>()},
        {"GetActivateEffectPlayerIndex", Bind<SeatInContext<&Context::ActivateEffectPlayer>>()},
        {"GetActivateEffectCurrentPlayerIndex", Bind<SeatInContext<&Context::ActivateEffectCurrentPlayer>>()},
        {"GetActivateEffectCard", Bind<IdInContext<&Context::ActivateEffectCard>>()},
        {"GetPassiveTriggerMonster", Bind<IdInContext<&Context::PassiveTriggerCreature>>()},
        {"GetActivateEffectMonster", Bind<IdInContext<&Context::ActivateEffectCreature>>()},
        {"GetAttackTargetCreature", Bind<IdInContext<&Context::AttackTargetCreature>>()},
        KYTH_OPERATION(GetAssignField),
        KYTH_OPERATION(GetPassiveTriggerMonsterPlayerIndex),
        KYTH_OPERATION(GetAllMonster),
        KYTH_OPERATION(GetMonsterWithPlayer),
        KYTH_OPERATION(GetPlayerStatusInt),
        KYTH_OPERATION(GetPlayerStatusStringArray),
        KYTH_OPERATION(GetPlayerStatusGuidArray),
        KYTH_OPERATION(GetCardInDead),
        {"GetCardStatusInt", Bind<StatusOfEach<Texts, Ints, GetSingleCardStatusInt>>()},
        {"GetCardStatusString", Bind<StatusOfEach<Texts, Texts, GetSingleCardStatusString>>()},
        {"GetCardDataStatusInt", Bind<StatusOfEach<Guids, Ints, GetSingleUniqueCardStatusInt>>()},
        {"GetCardDataStatusString", Bind<StatusOfEach<Guids, Texts, GetSingleUniqueCardStatusString>>()},
        {"GetMonsterStatusInt", Bind<StatusOfEach<Guids, Ints, GetSingleMonsterStatusInt>>()},
        {"GetMonsterStatusString", Bind<StatusOfEach<Guids, Texts, GetSingleMonsterStatusString>>()},
    };
}

}  // namespace KythServer::ServerEffectParser

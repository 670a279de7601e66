// The actions on a player's hand, deck and graveyard. Only a discard has a visual effect; the others ignore theirs.

#include <algorithm>

#include "data/copy_and_shuffle.h"
#include "effect_engine/actions/action_support.h"

namespace KythServer::ServerEffectParser {
namespace {

using Core::PlayerState;
using Pile = std::vector<std::string>;
using namespace MessageProtocol;

// Values of the edit argument; EditPile changes nothing for any other value.
constexpr int kPutIn = 0, kTakeOut = 1;
// The top of a pile is its first element and the bottom its last.
constexpr int kTop = 0, kBottom = 1;

// Source 0 is the deck and 1 the graveyard.
Pile* PileOf(PlayerState& player, int source) {
    // Callers must test for null, which any other source gives; they then leave both piles alone.
    if (source == 0) return &player.Deck;
    return source == 1 ? &player.Dead : nullptr;
}

template <class List, class Id>
bool RemoveFirst(List& list, const Id& id) {
    const auto found = std::find(list.begin(), list.end(), id);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

// Takes the copy nearest the bottom, and does nothing when there is none.
void RemoveLast(Pile& pile, const Text& id) {
    const auto found = std::find(pile.rbegin(), pile.rend(), id);
    // The base of a reverse iterator lies one past its element, so it is advanced once before
    // converting. In A, B, A the last A is at index 2: found.base() is 3 and next(found).base() is
    // 2.
    if (found != pile.rend()) pile.erase(std::next(found).base());
}

// Stores the drawn instances, when the node has an output name.
void DrawCard(Run& run, Ints seats, int count, std::string_view) {
    ForEachPlayer(run, seats, "DrawCard目標不存在，請檢查錯誤", [&](PlayerState& player) {
        Guids drawn = run.Server.DrawAndAnnounce(player, count, false);
        if (run.OutputId) run.Store(ToValue(std::move(drawn)));
    });
}

void GainCardInHand(Run& run, Ints seats, const std::string& card_id, std::string_view) {
    ForEachPlayer(run, seats, "GainCard目標不存在，請檢查錯誤", [&](PlayerState& player) {
        const Core::CardState& card = run.Server.CreateCard(card_id, player);
        const int status = run.Server.GainCardToPlayer(player, card);
        run.Server.SendUniqueCardToPlayer(player, card);
        run.Server.SendUniqueCardsToPlayer(player, player.UniqueCardInHand);
        // The others learn the new hand size and the status, but not which card was gained. Both
        // messages are built after the gain, so they show the hand as it is now.
        run.Server.SendToOthers(player,
                                OnOpponentGainCardInfo{static_cast<int>(player.UniqueCardInHand.size()), 1, {status}});
        run.Server.SendTo(player, OnGainCardInHandInfo{player.UniqueCardInHand, {card.NetId}, {status}});
    });
}

// Each id discards one card and is used up: it leaves the script's own list.
void ThrowCardInHand(Run& run, Ints seats, Texts& card_ids, std::string_view effect_id) {
    ForEachPlayer(run, seats, "ThrowCardInHand目標不存在，請檢查錯誤", [&](PlayerState& player) {
        Guids kept;
        Guids thrown;
        // With A, B, A in hand and the ids A, C, the first A is thrown and uses up its id, while B
        // and the second A stay. C is left over for the next seat.
        for (Kyth::Guid card : player.UniqueCardInHand) {
            (RemoveFirst(card_ids, run.Server.GetUniqueCardInAllCard(card).CardId) ? thrown : kept).push_back(card);
        }
        // Replaced only after the loop, which iterates over this same list.
        player.UniqueCardInHand = kept;
        run.Server.SendToOthers(
            player, OnOpponentThrowCardInHandInfo{static_cast<int>(kept.size()), thrown, std::string(effect_id)});
        run.Server.SendTo(player, OnThrowCardInHandInfo{kept, thrown, std::string(effect_id)});
    });
}

void RemoveDeadCard(Run& run, Ints seats, Texts card_ids, std::string_view) {
    for (int seat : seats) {
        PlayerState& player = run.Server.PlayerAt(seat);
        OnRemoveDeadCardInfo message{.TriggerPlayerIndex = seat};
        for (const Text& id : card_ids) {
            // An id listed twice removes two copies. Only ids that were found are reported, and a
            // match means that the id holds text, so it can be dereferenced.
            if (RemoveFirst(player.Dead, id)) message.RemoveCardArray.push_back(*id);
        }
        run.Server.SendToAll(std::move(message));
        run.Server.SendPlayerStateToAllClients(player);
    }
}

void HeroShuffleCard(Run& run, Ints seats, int source, std::string_view) {
    for (int seat : seats) {
        // Shuffles in place; no message about it is sent from here.
        if (Pile* pile = PileOf(run.Server.PlayerAt(seat), source)) ExpandTools::Tools::Shuffle(*pile);
    }
}

void EditPile(Pile& pile, int edit, int side, const Texts& card_ids) {
    if (side != kTop && side != kBottom) return;
    // Advancing the place keeps the order of the ids. Putting X, Y into A, B gives X, Y, A, B at
    // the top and A, B, X, Y at the bottom.
    std::size_t place = side == kTop ? 0 : pile.size();
    for (const Text& id : card_ids) {
        // An id without a value goes in as an empty string.
        if (edit == kPutIn) pile.insert(pile.begin() + place++, id.value_or(""));
        if (edit == kTakeOut && side == kTop) RemoveFirst(pile, id);
        if (edit == kTakeOut && side == kBottom) RemoveLast(pile, id);
    }
}

void HeroCardStatusChange(Run& run, Ints seats, int source, int edit, int side, Texts card_ids, std::string_view) {
    ForEachPlayer(run, seats, "HeroCardStatusChange目標不存在，請檢查錯誤", [&](PlayerState& player) {
        if (Pile* pile = PileOf(player, source)) EditPile(*pile, edit, side, card_ids);
        // Sent for each seat found, even when the source names no pile or the edit changed
        // nothing.
        run.Server.SendPlayerStateToAllClients(player);
    });
}

}  // namespace

OperationTable PileActions() {
    return {
        KYTH_OPERATION(DrawCard),       KYTH_OPERATION(GainCardInHand),  KYTH_OPERATION(ThrowCardInHand),
        KYTH_OPERATION(RemoveDeadCard), KYTH_OPERATION(HeroShuffleCard), KYTH_OPERATION(HeroCardStatusChange),
    };
}

}  // namespace KythServer::ServerEffectParser

/*
 * Plays back what the server reports about cards: draws, gains, discards, plays and history
 * entries. A draw or gain message is first turned into a Deal by DealOf, and DealOwnCards or
 * DealOpponentCards then walks its entries in order, waiting out each animation before the next.
 * Both rely on the hand already having its new size, because the new cards are picked from its
 * end. The steps are coroutines that take their messages by value, so the data outlives the waits.
 * Changes to the player's own hand end in OpenHand, which gives control back.
 */
#include "battle_board/cards/card_movement.h"
#include "battle_board/hud/game_history.h"
#include "battle_board/table_lookups.h"
#include "battle_client/game_event.h"
#include "battle_client/playback/step_support.h"
#include "core/random.h"

namespace ClientCore {
namespace Playback {

// The cards of one draw or gain, of either side. Those that are kept are the last ones of the new hand.
struct Deal {
    // DealOf uses the first and last of these as the bounds of its range check, so a new status
    // must go between them or the check must change too.
    enum Status { kKept = 0, kLost = 1, kNothing = 2 };
    enum Source { kDeck = 0, kGraveyard = 1, kNowhere = 2 };

    // DealOf fills this by position, so the order of the first four fields matters. Status and
    // Source stay plain ints because they come straight from the message and may hold values
    // outside the enums.
    struct Entry {
        int Status = kKept;
        int Source = kDeck;
        int LifeLost = 0;
        // It is set for every entry of a draw, even one that costs nothing, so its presence marks
        // a draw and not a loss. It holds the life that remains, not the difference.
        std::optional<int> LifeLeft;  // only a draw can cost life
        Kyth::Guid Card;

        // A gain has no LifeLeft, so a gain with status kNothing is not an empty draw and ends up
        // in the log as an odd value.
        bool IsEmptyDraw() const { return Status == kNothing && LifeLeft; }
        bool IsFatal() const { return LifeLeft && *LifeLeft < 1; }
    };

    // The text is not owned. The callers pass string literals, which last through the waits of the
    // dealing coroutines.
    std::string_view Step;  // for the log
    std::vector<Entry> Entries;

    int KeptCount() const { return static_cast<int>(std::ranges::count(Entries, kKept, &Entry::Status)); }
    // The mark tells apart the checks within one step. Nothing is thrown, and playback goes on.
    void LogOddValue(char mark) const { Log::Error("{} 意料外參數{}", Step, mark); }
};

}  // namespace Playback

namespace {

using namespace MessageProtocol;
using namespace Playback;

// An empty draw has no card whose flight time could be waited for, so it gets a fixed pause.
constexpr float kEmptyDrawSeconds = 0.8f;
constexpr float kDiscardSeconds = 0.4f;
// Used for opponent cards that were given their card data beforehand. A card the opponent loses
// while dealing has no data set and flies with kNoTurn instead.
const Vec3 kFaceUp{0, 180, 0};
const Vec3 kNoTurn{0};

// Takes from the message's parallel arrays as many entries as all of them have.
template <class Info>
Deal DealOf(std::string_view step, const Info& msg) {
    // The fields of the message decide how it is read: only draws have LifeChange, and only
    // messages about the player's own cards have DealtCards. One template can so serve all four
    // deal messages.
    constexpr bool kIsDraw = requires { msg.LifeChange; };
    constexpr bool kIsOwn = requires { msg.DealtCards; };
    std::vector<std::ptrdiff_t> lengths{std::ssize(msg.DealtStatus)};
    if constexpr (kIsOwn) {
        lengths.push_back(std::ssize(msg.DealtCards));
    } else {
        // For the opponent there are no card ids, only a count, which is checked against the lists
        // like another length.
        lengths.push_back(msg.DealtCardCount);
    }
    if constexpr (kIsDraw) {
        lengths.insert(lengths.end(),
                       {std::ssize(msg.DealtSource), std::ssize(msg.DealtDeadCount), std::ssize(msg.LifeChange)});
    }
    // With lengths 3, 3, 3 and 2 the error is logged and two entries are read, so no list is read
    // past its end. The vector holds at least two lengths, as minmax needs a range that is not
    // empty. A negative count yields no entries.
    const auto [shortest, longest] = std::ranges::minmax(lengths);
    if (shortest != longest) Log::Error("{}: its lists differ in length", step);

    Deal deal{step};
    for (int i = 0; i < shortest; ++i) {
        Deal::Entry entry{.Status = msg.DealtStatus[i]};
        // This replaces the whole entry, which is why the status is passed again and why Card must
        // be set afterwards. A gain skips it and keeps the defaults: from the deck, no life lost.
        if constexpr (kIsDraw) entry = {entry.Status, msg.DealtSource[i], msg.DealtDeadCount[i], msg.LifeChange[i]};
        if constexpr (kIsOwn) entry.Card = msg.DealtCards[i];
        // An entry with an odd status is kept all the same. It matches no case when dealt, so it
        // is logged a second time there and shows nothing.
        if (entry.Status < Deal::kKept || entry.Status > Deal::kNothing) deal.LogOddValue('A');
        deal.Entries.push_back(entry);
    }
    return deal;
}

// The last `count` of a hand, the first of them at the back; fewer when the hand is too small.
template <class Card>
std::vector<Card> Newcomers(const std::vector<Card>& hand, int count) {
    if (count > std::ssize(hand)) Log::Error("{} cards are dealt into a hand of {}", count, hand.size());
    // For a hand of a, b, c, d, e and a count of 2 this gives e, d. TakeNext then hands out d
    // before e, which is the order they have in the hand.
    return {hand.rbegin(), hand.rbegin() + std::min<std::ptrdiff_t>(count, std::ssize(hand))};
}

// The list must not be empty, since back() on an empty vector is undefined. Both callers test that
// before they get here.
template <class Card>
Card TakeNext(std::vector<Card>& newcomers) {
    const Card card = newcomers.back();
    newcomers.pop_back();
    return card;
}

// The entry must come from a draw, as value() throws when LifeLeft is missing. The number shown
// and the new life are separate fields of the message: a loss of 2 with 11 left shows "-2" and
// sets the life to 11.
void ShowLifeLoss(Side side, const Deal::Entry& entry) {
    GameUIManager& hud = *GameUIManager::Instance;
    EffectUtils2::OnNumberEffect(fmt::format("-{}", entry.LifeLost), NumberPoint(hud.GetHeroPos(side)));
    hud.SetBeAttackAction(side);
    hud.SetLife(side, entry.LifeLeft.value());
}

// Only cards from the graveyard cost life and turn grey. The entries of a gain keep the default
// source, so they return here and never reach the missing LifeLeft.
void ShowSource(Side side, const Deal::Entry& entry, CardMainData& card) {
    if (entry.Source != Deal::kGraveyard) return;
    ShowLifeLoss(side, entry);
    card.ShowGrey();
}

}  // namespace

// ---- Drawing and gaining

Routine Player::WaitOnDrawCard(OnDrawCardInfo msg) {
    // The hand must be rebuilt before dealing, because DealOwnCards looks for the new cards at the
    // end of handCards.
    RebuildHand(msg.Hand);
    const Deal deal = DealOf("WaitOnDrawCard", msg);
    co_await DealOwnCards(deal);
    // Only the deal that opens the turn starts the countdown, and only after its animations, so
    // they don't use up the player's time. WaitOnEndTurn sets IsBeforeDealtCard again for the next
    // turn.
    if (IsActivePlayer && msg.IsStartTurnDeal) {
        IsBeforeDealtCard = false;
        IsCanHighLightStatus = true;
        CountDownStart();
    }
    OpenHand();
}

Routine Player::WaitOnGainCardInHand(OnGainCardInHandInfo msg) {
    RebuildHand(msg.Hand);
    const Deal deal = DealOf("WaitOnGainCardInHand", msg);
    co_await DealOwnCards(deal);
    OpenHand();
}

Routine Player::WaitOnOpponentDrawCard(OnOpponentDrawCardInfo msg) {
    const Deal deal = DealOf("WaitOnOpponentDrawCard", msg);
    co_await DealOpponentCards(deal, msg.HandCount);
}

Routine Player::WaitOnOpponentGainCard(OnOpponentGainCardInfo msg) {
    const Deal deal = DealOf("WaitOnOpponentGainCard", msg);
    co_await DealOpponentCards(deal, msg.HandCount);
}

Routine Player::DealOwnCards(Deal deal) {
    IsDealtCardStatus = true;
    DeskManager::Instance->OnlyCardDragOver();
    auto newcomers = Newcomers(handCards, deal.KeptCount());
    // The new cards already stand in the rebuilt hand. They are hidden and made untouchable before
    // the first wait, or they would be seen there before their flight.
    for (const Ref<CardMainData>& card : newcomers) {
        card->SetIsShow(false);
        card->theCollider->SetEnabled(false);
    }

    for (const Deal::Entry& entry : deal.Entries) {
        // If the hand was too small for the number of kept cards, the surplus entries fall through
        // to the log instead of taking from an empty list.
        if (entry.Status == Deal::kKept && !newcomers.empty()) {
            const Ref<CardMainData> card = TakeNext(newcomers);
            ShowSource(Side::Bottom, entry, *card);
            co_await Seconds(card->_CardMoveScript->DoDealOne());
        } else if (entry.Status == Deal::kLost) {
            // A lost card was never part of the new hand, so a temporary copy stands in for it and
            // is removed after its flight.
            const Ref<CardMainData> card = MakeExtraCard(Side::Bottom);
            card->SetCardData(this, UniqueCardCollection_.GetUniqueCard(entry.Card));
            ShowSource(Side::Bottom, entry, *card);
            co_await RemoveAfter(card->Owner(), card->_CardMoveScript->DoDealtDestroy());
        } else if (entry.IsEmptyDraw()) {
            ShowLifeLoss(Side::Bottom, entry);
            co_await Seconds(kEmptyDrawSeconds);
        } else {
            deal.LogOddValue('B');
        }
        // The entry that brings the life below 1 is still shown in full; the ones after it are
        // not. With 2, 0 and -3 left, the third is skipped.
        if (entry.IsFatal()) break;
    }
    IsDealtCardStatus = false;
}

Routine Player::DealOpponentCards(Deal deal, int hand_count) {
    co_await NextFrame();
    // The opponent's hand is known only by its size. It gets that size first, then its last cards
    // are hidden until their flights arrive.
    updateCardToOpponentHand(hand_count);
    auto newcomers = Newcomers(OpponentHandCards, deal.KeptCount());
    for (const Ref<Object>& card : newcomers) card->SetActive(false);

    for (const Deal::Entry& entry : deal.Entries) {
        // Worked out once, before TakeNext shortens the list, because the answer is needed three
        // times below.
        const bool is_kept = entry.Status == Deal::kKept && !newcomers.empty();
        if (is_kept || entry.Status == Deal::kLost) {
            if (entry.Source < Deal::kDeck || entry.Source > Deal::kNowhere) deal.LogOddValue(is_kept ? 'B' : 'C');
            const Ref<CardMainData> card = MakeExtraCard(Side::Top);
            ShowSource(Side::Top, entry, *card);
            CardMovement& flight = *card->_CardMoveScript;
            // TakeNext runs only for a kept card, since the other branch of the conditional is not
            // evaluated. The callback holds its own reference to the place in the hand and shows
            // it when the flight calls back.
            const float seconds =
                is_kept ? flight.DoDealOpponentOne([place = TakeNext(newcomers)] { place->SetActive(true); })
                        : flight.DoDealtOpponentDestroy(kNoTurn, kNoTurn);
            co_await RemoveAfter(card->Owner(), seconds);
        } else if (entry.IsEmptyDraw()) {
            ShowLifeLoss(Side::Top, entry);
            co_await Seconds(kEmptyDrawSeconds);
        } else {
            deal.LogOddValue('D');
        }
        if (entry.IsFatal()) break;
    }
}

// A card that is only shown, and belongs to no hand.
Ref<CardMainData> Player::MakeExtraCard(Side side) {
    // The caller has to remove the card, which the steps here do with RemoveAfter. Its movement
    // script is disabled, yet its flights are still started by direct calls.
    const Ref<CardMainData> card = Object::Copy(CardModel, HandArea(side))->Get<CardMainData>();
    card->_CardMoveScript->SetEnabled(false);
    card->OwnerNetId = NetId;
    return card;
}

// Lets the player act again after its hand has changed, if it is its turn.
void Player::OpenHand() {
    if (!IsActivePlayer) return;
    ShowChoices();
    IsOperating = true;
    GameEvent::StartTurnEventStart();
}

// ---- Discarding

Routine Player::WaitOnThrowCardInHand(OnThrowCardInHandInfo msg) {
    for (const Kyth::Guid id : msg.RemoveCards) {
        // handCards stays as it is until RebuildHand below, so vanished cards can still be found
        // by id. An id that is not in the hand is logged and costs no pause.
        const auto card = std::ranges::find(handCards, id, &CardMainData::NetID);
        if (card == handCards.end()) {
            Log::Error("getCard找不到:  {}", id.ToString());
            continue;
        }
        (*card)->Vanish();
        co_await Seconds(kDiscardSeconds);
    }
    RebuildHand(msg.Hand);
    OpenHand();
    co_await NextFrame();
}

Routine Player::WaitOnOpponentThrowCardInHand(OnOpponentThrowCardInHandInfo msg) {
    // The message does not say where in the hand the cards were, so the effect plays at a random
    // one. The hand shrinks only after the loop, so the same place can come up twice. The test for
    // an empty hand also keeps the random index valid.
    for (std::size_t i = 0; i < msg.RemoveCards.size() && !OpponentHandCards.empty(); ++i) {
        const Vec3 place =
            OpponentHandCards[Kyth::LooksRandom().Below(static_cast<int>(OpponentHandCards.size()))]->Position();
        NamedEffect{"CardDisapperB", place, place}.Play();
        co_await Seconds(kDiscardSeconds);
    }
    updateCardToOpponentHand(msg.HandCount);
    co_await NextFrame();
}

Routine Player::WaitOnRemoveDeadCard(OnRemoveDeadCardInfo msg) {
    co_await NextFrame();
    const Side side = SideOf(msg.TriggerPlayerIndex);
    for (const std::string& card_id : msg.RemoveCardArray) {
        const Ref<CardMainData> card = MakeExtraCard(side);
        card->SetCardData(this, card_id);
        card->ShowGrey();
        CardMovement& flight = *card->_CardMoveScript;
        const float seconds =
            side == Side::Bottom ? flight.DoDealtDestroy() : flight.DoDealtOpponentDestroy(kFaceUp, kNoTurn);
        co_await RemoveAfter(card->Owner(), seconds);
    }
}

// ---- Plays

Routine Player::WaitOnOpponentPlayCard(OnOpponentPlayCardInfo msg) {
    co_await NextFrame();
    const Ref<CardMainData> card = MakeExtraCard(Side::Top);
    // An ExtraCardId takes precedence; without one the card data is looked up by the net id of the
    // played card.
    if (msg.ExtraCardId.empty()) {
        card->SetCardData(this, UniqueCardCollection_.GetUniqueCard(msg.PlayCardNetId), HandSize());
    } else {
        card->SetCardData(this, msg.ExtraCardId);
    }
    updateCardToOpponentHand(msg.HandCount);
    hud_->SetAttackAction(Side::Top);
    co_await RemoveAfter(card->Owner(), card->_CardMoveScript->DoDealtOpponentDestroy(kFaceUp, kNoTurn));
}

Routine Player::WaitOnOpponentPlayHeroSkill(OnOpponentPlayHeroSkillInfo) {
    co_await NextFrame();
    hud_->SetAttackAction(Side::Top);
}

Routine Player::WaitOnHistory(OnHistoryInfo msg) {
    co_await NextFrame();
    if (msg.ShowInHistory != 1) co_return;
    GameHistoryManager& history = *GameHistoryManager::Instance;
    const bool is_local = msg.OwnerIndex == playerIndex;
    // At most one of these three applies, and another HistoryType adds no entry.
    if (msg.HistoryType == 0) history.UseCardInfo(is_local, CardOrBlank(msg.CardId), msg.DeadStatusType);
    if (msg.HistoryType == 1) history.UseSkillCardInfo(is_local, CardOrBlank(msg.CardId), msg.DeadStatusType);
    if (msg.HistoryType == 2) history.UseSkillInfo(is_local, SkillOrBlank(msg.CardId), msg.DeadStatusType);
}

// There is nothing to see of these two.
Routine Player::WaitOnHeroShuffleCard(OnHeroShuffleCardInfo) { co_await NextFrame(); }
Routine Player::WaitOnHeroCardStatusChange(OnHeroCardStatusChangeInfo) { co_await NextFrame(); }

}  // namespace ClientCore

// Card instances on their way between deck, hand and graveyard, and what the players are told of them.

#include <algorithm>

#include "battle_server/server_manager.h"
#include "core/wrapping.h"
#include "effect_engine/run_context.h"

namespace KythServer {

using namespace Core;
using namespace MessageProtocol;
using KythCore::CardAssignResultClass;

namespace {

constexpr int kFromDeck = 0, kFromGraveyard = 1, kFromNowhere = 2;  // DealtSource
// With kHandWasFull the card was taken from its pile but went to the graveyard instead of the
// hand.
constexpr int kIntoHand = 0, kHandWasFull = 1, kNothingDrawn = 2;   // DealtStatus

// Stores what the script allowed on the card or skill being examined. The result starts out fresh,
// so a message without FieldAssignResult resets what an earlier run had stored. The pointer
// matching the use type must be set, which HowUseCardResult checks beforehand.
void RememberAssignResult(const OnHowUseCardInfo& message, ServerEffectCacheClass& context) {
    CardAssignResultClass result;
    if (message.FieldAssignResult) result.FieldAssignResult = *message.FieldAssignResult;
    if (message.UseType == CardAssignResultClass::kForSkill) context.ComputeAssignSkill->SkillAssignResult = result;
    if (message.UseType == CardAssignResultClass::kForCard) context.ComputeAssignCard->CardAssignResult = result;
}

}  // namespace

// Copies the record into a new instance with its own id, so later changes to the instance leave
// the record alone. The card is in no hand yet; the caller places it. cards_by_id_ keeps the
// address of the new element, so elements of AllUniqueCard must not move.
CardState& ServerManager::CreateCard(const std::string& card_id, PlayerState& owner) {
    const KythCore::Card& record = Config().CardCollection.At(card_id);
    CardState& card = AllUniqueCard.emplace_back();
    card.CardId = record.Id;
    card.DefaultCardId = record.DefaultId;
    card.ownerPlayerState = &owner;
    card.OwnerNetId = owner.NetId;
    card.Type = record.Type;
    card.DetailType = record.DetailType;
    card.Race = record.Race;
    card.Rarity = record.Rarity;
    card.SetAttack(record.Attack);
    card.Health = record.Health;
    card.Cost = record.Cost;
    card.AttackType = record.AttackType;
    card.AttackEffectId = record.AttackEffectId;
    card.OutTheCardType = record.OutTheCardType;
    card.HaveAppendEffect = record.HaveAppendEffect;
    card.Name = record.Name;
    card.EffectDescribe = record.EffectDescribe;
    card.CardAssign = Config().CardAssignCollection.GetTarget(record.OutTheCardType);
    // emplace refuses an id that is already taken, and the loop then draws another one.
    do {
        card.NetId = Kyth::Guid::New();
    } while (!cards_by_id_.emplace(card.NetId, &card).second);
    return card;
}

// The quiet deal for opening hands and redraws. It sends nothing, ignores MaxHandSize and stops at
// an empty deck: asked for 3 cards with 2 left, it deals 2 and costs no life. The front of Deck is
// its top.
void ServerManager::DealCardsToPlayer(PlayerState& player, int count) {
    for (; count > 0 && !player.Deck.empty(); --count) {
        player.UniqueCardInHand.push_back(CreateCard(player.Deck.front(), player).NetId);
        player.Deck.erase(player.Deck.begin());
    }
}

// Draws from the deck and, once that is empty, from the graveyard at one life per attempt. Each
// attempt appends one entry to all five lists, so equal indexes describe the same draw. With life
// 20, one card in the deck and a count of 3, LifeChange becomes 20, 19, 18. The loss is recorded
// here but not applied to the player; DrawAndAnnounce does that.
OnDrawCardInfo ServerManager::DealCardsToPlayerNew(PlayerState& player, int count) {
    OnDrawCardInfo draw;
    int life = player.Life();
    for (; count > 0; --count) {
        const bool deck_is_empty = player.Deck.empty();
        if (deck_is_empty) {
            // An attempt on an empty deck costs its life point even when the graveyard turns out
            // to be empty too.
            life = Kyth::WrappingSubtract(life, 1);
            player.DeadDealtCount = 1;
        }
        std::vector<std::string>& pile = deck_is_empty ? player.Dead : player.Deck;
        if (pile.empty()) {
            DebugManager::Log("牌庫跟墓地都沒有任何牌，不作處理");
            draw.DealtSource.push_back(kFromNowhere);
            draw.DealtStatus.push_back(kNothingDrawn);
            // An empty id fills the place of the missing card, which keeps this list in step with
            // the others.
            draw.DealtCards.emplace_back();
        } else {
            CardState& card = CreateCard(pile.front(), player);
            // The mark passes to a creature made from this card instance, and DestroyCreature then
            // does not bury it a second time.
            card.IsDeadStatus = deck_is_empty;
            // The card leaves its pile before GainCardToPlayer runs, because a full hand sends it
            // to Dead, which may be the very pile it came from.
            pile.erase(pile.begin());
            draw.DealtSource.push_back(deck_is_empty ? kFromGraveyard : kFromDeck);
            draw.DealtStatus.push_back(GainCardToPlayer(player, card));
            draw.DealtCards.push_back(card.NetId);
        }
        draw.DealtDeadCount.push_back(deck_is_empty);
        draw.LifeChange.push_back(life);
    }
    draw.Hand = player.UniqueCardInHand;
    return draw;
}

// Draws, tells both sides, and applies the life loss last. The state messages sent before that
// still show the old life, while LifeChange carries the value after each draw. The returned ids
// also include cards that went to the graveyard because the hand was full.
std::vector<Kyth::Guid> ServerManager::DrawAndAnnounce(PlayerState& player, int count, bool is_start_turn_deal) {
    OnDrawCardInfo draw = DealCardsToPlayerNew(player, count);
    draw.IsStartTurnDeal = is_start_turn_deal;
    SendBoardToAllClient();
    SendPlayerStateToAllClients(player);
    // This concerns the current player, who need not be the one drawing: ExStartGameDrawCard deals
    // to the player who moves second.
    SendPlayerHowUseCardToClient(Required(CurrentPlayer, "current player"));
    SendUniqueCardsToPlayer(player, draw.DealtCards);
    SendUniqueCardsToPlayer(player, player.UniqueCardInHand);
    // Opponents learn the counts, sources and life changes but not the ids of the drawn cards.
    SendToOthers(player, OnOpponentDrawCardInfo{
                             .HandCount = static_cast<int>(player.UniqueCardInHand.size()),
                             .DealtCardCount = static_cast<int>(draw.DealtCards.size()),
                             .DealtSource = draw.DealtSource,
                             .DealtStatus = draw.DealtStatus,
                             .DealtDeadCount = draw.DealtDeadCount,
                             .LifeChange = draw.LifeChange,
                         });
    SendTo(player, draw);
    // LifeChange is empty when the count was zero or less, and life then stays untouched.
    if (!draw.LifeChange.empty()) player.SetLife(draw.LifeChange.back());
    // A member of a local is not moved on return by itself, so the explicit move saves copying the
    // list.
    return std::move(draw.DealtCards);
}

// With a limit of 10, a tenth card still enters the hand and an eleventh goes to the graveyard.
// The graveyard holds card ids, not instances; the instance itself stays registered.
int ServerManager::GainCardToPlayer(PlayerState& player, const CardState& card) {
    if (std::ssize(player.UniqueCardInHand) >= GameProperty.MaxHandSize) {
        player.DeadAdd(card.CardId);
        return kHandWasFull;
    }
    player.UniqueCardInHand.push_back(card.NetId);
    return kIntoHand;
}

void ServerManager::SendUniqueCardToPlayer(const PlayerState& player, const CardState& card) const {
    SendTo(player, OnUpdateUniqueCardAttributesInfo{card});
}

void ServerManager::SendUniqueCardsToPlayer(const PlayerState& player, const std::vector<Kyth::Guid>& cards) const {
    for (Kyth::Guid card : cards) SendUniqueCardToPlayer(player, GetUniqueCardInAllCard(card));
}

// The player receives the hand and the graveyard as lists, the others just their sizes. The
// attributes of the hand cards go first, so the client knows the cards before the list names them.
void ServerManager::SendPlayerStateToAllClients(const PlayerState& player) const {
    const int deck_size = std::ssize(player.Deck);
    SendUniqueCardsToPlayer(player, player.UniqueCardInHand);
    SendTo(player, OnUpdatePlayerAttributesInfo{player.NetId, player.LifeMax, player.Life(), player.ManaMax,
                                                player.Mana(), deck_size, player.UniqueCardInHand, player.Dead});
    for (const PlayerState* other : Players) {
        if (other == &player) continue;
        SendTo(*other, OnUpdateOpponentAttributesInfo{
                           .RecipientNetId = other->NetId,
                           .LifeMax = player.LifeMax,
                           .Life = player.Life(),
                           .ManaMax = player.ManaMax,
                           .Mana = player.Mana(),
                           .NumCardsInDeck = deck_size,
                           .NumCardsInHand = static_cast<int>(player.UniqueCardInHand.size()),
                           .NumCardsDead = static_cast<int>(player.Dead.size()),
                       });
    }
}

void ServerManager::SendEveryPlayerState() const {
    for (const PlayerState* player : Players) SendPlayerStateToAllClients(*player);
}

// Runs the assignment script of each hand card, then that of the hero skill. Every run gets a
// fresh context, so nothing carries over from one card to the next. The fields set here are the
// ones HowUseCardResult reads when a script reports its result.
void ServerManager::SendPlayerHowUseCardToClient(PlayerState& player) {
    for (int index = 0; index < std::ssize(player.UniqueCardInHand); ++index) {
        ServerEffectCacheClass context;
        context.ComputeAssignCardUseType = CardAssignResultClass::kForCard;
        context.ComputeAssignCard = cards_by_id_.at(player.UniqueCardInHand[index]);
        context.ComputeAssignCardIndex = index;
        context.ComputeAssignPlayer = &player;
        const CardState& card = *context.ComputeAssignCard;
        ScriptRuns.Enter(
            [&] { Required(card.CardAssign, "assignment script", card.OutTheCardType).Action(*this, context); });
    }

    // This is a local copy and the context points into it, so it must outlive the script run; a
    // result stored on it ends with this call, whereas one stored on a card stays on the instance.
    std::optional<KythCore::Skill> skill = Config().SkillCollection.GetTarget(player.Skill());
    if (!skill) return;
    ServerEffectCacheClass context;
    context.ComputeAssignCardUseType = CardAssignResultClass::kForSkill;
    context.ComputeAssignSkill = &*skill;
    context.ComputeAssignPlayer = &player;
    const auto script = Config().CardAssignCollection.GetTarget(skill->OutTheCardID);
    ScriptRuns.Enter([&] { Required(script, "assignment script", skill->OutTheCardID).Action(*this, context); });
}

// The id is taken from the context and overwrites whatever the message held, so the answer names
// the card or skill under examination.
void ServerManager::HowUseCardResult(OnHowUseCardInfo message, ServerEffectCacheClass& context) {
    if (message.UseType == CardAssignResultClass::kForCard) {
        message.CardUniqueId = Required(context.ComputeAssignCard, "card to assign").NetId;
    } else {
        message.SkillId = Required(context.ComputeAssignSkill, "skill to assign").Id;
    }
    // Must come before the send, which moves the message away.
    RememberAssignResult(message, context);
    SendTo(Required(context.ComputeAssignPlayer, "player to assign for"), std::move(message));
}

}  // namespace KythServer

/*
 * Builds and lays out both hands and decides which cards and skills are lit. The player's own
 * cards are fanned around a point below them, while the opponent's stand in a straight row of card
 * objects. Adding a card does not lay out the hand, so Sort has to follow, as RebuildHand does
 * once for the whole hand. Affordability is worked out afresh from mana_ on each request, and the
 * turn's flags decide whether the lights may change.
 */
#include "battle_board/cards/card_movement.h"
#include "battle_board/hud/game_ui_manager.h"
#include "battle_board/hud/hero_skill_control.h"
#include "battle_client/player.h"

namespace ClientCore {
namespace {

const Vec3 kFanPivot{0, -1500, 0};
constexpr float kOpponentCardSpacing = 15;
constexpr int kMostCardsShown = 40;  // far beyond any real hand; the counts come from a peer

// The step between cards shrinks as the hand grows, to keep the fan about equally wide: 5 cards
// span 4 * 5 = 20 degrees, 6 span 5 * 4 = 20, and 7 span 6 * 3.5 = 21. From 8 cards on the step
// stays at 3.
float FanDegrees(int count) { return count <= 5 ? 5 : count == 6 ? 4 : count == 7 ? 3.5f : 3; }

// Counts places from the middle of a row.
float FromMiddle(int index, int count) { return index - (count * 0.5f - 0.5f); }

// A count outside the range is logged and clamped, not refused: -1 shows no cards and 55 shows 40.
int ShownCount(std::ptrdiff_t count) {
    if (count < 0 || count > kMostCardsShown) Log::Error("a hand cannot hold {} cards", count);
    return static_cast<int>(std::clamp<std::ptrdiff_t>(count, 0, kMostCardsShown));
}

}  // namespace

void Player::AddCardToHand(Kyth::Guid id) {
    const Ref<CardMainData> card = Object::Copy(CardModel, bottom_hand_)->Get<CardMainData>();
    card->OwnerNetId = NetId;
    // HandSize is read before the card is added, so it equals the card's place in handCards.
    card->SetCardData(this, UniqueCardCollection_.GetUniqueCard(id), HandSize());
    handCards.push_back(card);
}

void Player::RemoveCardFromHand(Ref<CardMainData> card) {
    std::erase(handCards, card);
    // Closes the gap in the numbering: with the second of four cards gone, the cards at 2 and 3
    // become 1 and 2.
    for (int i = 0; i < HandSize(); ++i) handCards[i]->InHandIndex = i;
    Sort(handCards);
}

void Player::RebuildHand(const std::vector<Kyth::Guid>& cards) {
    // The hand is emptied before its cards are destroyed, so handCards holds no destroyed card and
    // AddCardToHand numbers from 0 again.
    for (const Ref<CardMainData>& card : std::exchange(handCards, {})) card->Owner().Destroy();
    const int count = ShownCount(std::ssize(cards));
    for (int i = 0; i < count; ++i) AddCardToHand(cards[i]);
    Sort(handCards);
}

void Player::Sort(const std::vector<Ref<CardMainData>>& cards) {
    const int count = static_cast<int>(cards.size());
    for (int i = 0; i < count; ++i) {
        // The angles are symmetric about the middle card. With five cards the first gets -5 * -2 =
        // 10 degrees, the third 0 and the last -10.
        const Vec3 angles(0, 0, -FanDegrees(count) * FromMiddle(i, count));
        const Vec3 fanned = kFanPivot + Engine::FromAngles(angles) * (cards[i]->Owner().Position() - kFanPivot);
        // Each card lies 2 further along negative z than the one before it, so overlapping
        // neighbours do not share a depth.
        cards[i]->_CardMoveScript->ResetInitPos(fanned + Vec3(0, 0, -2 * i), angles);
    }
}

void Player::updateCardToOpponentHand(int count) {
    for (const Ref<Object>& card : OpponentHandCards) card->Destroy();
    OpponentHandCards.resize(ShownCount(count));
    // Every slot is filled anew, both the destroyed cards that resize kept and the empty places
    // that it added.
    for (Ref<Object>& card : OpponentHandCards) card = Object::Copy(OpponentCardModel, hud_->GetOpponentHandsTF());
    OpponentHandCardSort();
}

void Player::OpponentHandCardSort() {
    const int count = static_cast<int>(OpponentHandCards.size());
    for (int i = 0; i < count; ++i) {
        Object& card = *OpponentHandCards[i];
        card.SetLocalPosition({kOpponentCardSpacing * FromMiddle(i, count), 0, card.LocalPosition().z});
    }
}

int Player::HighlightPlayableCardsFromHand(bool highlight, bool passDeal) {
    // Here the affordable count comes back even when highlight is false; past this point a call
    // with highlight false returns 0.
    if (!passDeal && IsBeforeDealtCard) return GetHighlightPlayableCardsFromHandCount();
    for (const Ref<CardMainData>& card : handCards) {
        const bool playable = highlight && mana_ >= card->TheCard.Cost;
        card->GlowObject->SetActive(playable);
        card->SetIsCanOutCard(playable);
        if (!highlight) continue;
        card->_exGlowStatus = playable && NeedCard >= TurnNum;
        card->_exGlow->SetActive(card->_exGlowStatus);
    }
    return highlight ? GetHighlightPlayableCardsFromHandCount() : 0;
}

// The button decides for itself whether it glows.
bool Player::HighlightPlayableFromHeroSkill(bool passDeal) {
    if (passDeal || !IsBeforeDealtCard) {
        PlayerHeroSkillScipt->_exGlowStatus = NeedCard >= TurnNum;
        PlayerHeroSkillScipt->CheckIsCanUse();
    }
    return GetHighlightPlayableFromHeroSkillCount() > 0;
}

int Player::HighlightPlayableCardsFromHandFix() {
    // Skips the check for the turn's deal and goes by the flags instead, so cards stay dark while
    // others are still flying into the hand.
    return HighlightPlayableCardsFromHand(IsCanHighLightStatus && !IsDealtCardStatus, true);
}

void Player::HighlightPlayableCardsFromHandAndHeroSkill() {
    HighlightPlayableCardsFromHandFix();
    HighlightPlayableFromHeroSkillFix();
}

int Player::GetHighlightPlayableCardsFromHandCount() const {
    auto is_affordable = [this](const Ref<CardMainData>& card) { return card->TheCard.Cost <= mana_; };
    return static_cast<int>(std::ranges::count_if(handCards, is_affordable));
}

int Player::GetHighlightPlayableFromHeroSkillCount() const {
    return PlayerIsSpSkill == 1 && PlayerHeroSkillScipt->IsAffordable();
}

void Player::ShowChoices() {
    // These calls do more than count: they also refresh the lights of the cards and the skill, and
    // their results go to the button.
    hud_->SetEndTurnButtonBottom(true, HighlightPlayableCardsFromHand(true, false),
                                 HighlightPlayableFromHeroSkill(false));
}

void Player::HideChoices() {
    hud_->SetEndTurnButtonHideBottom();
    HighlightPlayableCardsFromHand(false, false);
    // The false here is passDeal, not an order to go dark; the skill button is only asked to check
    // itself again.
    HighlightPlayableFromHeroSkill(false);
}

}  // namespace ClientCore

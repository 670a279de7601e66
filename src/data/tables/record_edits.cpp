/*
 * Edits the counts of decks, owned cards and play counters through one shared set of list helpers,
 * and looks up cards and play answers by key. Each kind of list is bound once to its id and count
 * fields, so most edits are a single call on that binding. Adding appends a missing id, while
 * subtracting ignores it and erases an entry that falls to 0 or below. Only adding an owned card
 * also reads the card table.
 */
#include <stdexcept>

#include "data/tables/card_records.h"
#include "data/tables/counted_list.h"
#include "data/tables/player_records.h"

namespace KythCore {
namespace {

constexpr CountedBy<UserDeckContent> kDeckCards{&UserDeckContent::ID, &UserDeckContent::CardCount};
constexpr CountedBy<UserCardContent> kOwnedCards{&UserCardContent::CardId, &UserCardContent::CardCount};
constexpr CountedBy<RecordContent> kCounters{&RecordContent::record_id, &RecordContent::count};

}  // namespace

const Card& CardCollection::At(std::string_view id) const {
    if (const Card* card = Find(id)) return *card;
    throw std::out_of_range("no card \"" + std::string(id) + "\" in the card table");
}

CardAssignResultClass* CardAssignResultCollection::GetCardAssign(Kyth::Guid card) {
    return FindBy(CardAssignResultList, &CardAssignResultClass::CardUniqueId, card);
}

CardAssignResultClass* CardAssignResultCollection::GetSkillAssign(std::string_view skill) {
    return FindBy(CardAssignResultList, &CardAssignResultClass::SkillId, skill);
}

// A new answer takes the place of an earlier one for the same card or skill and goes to the end.
// With any other UseType it is simply appended.
void CardAssignResultCollection::Add(CardAssignResultClass answer) {
    const CardAssignResultClass* earlier = nullptr;
    if (answer.UseType == CardAssignResultClass::kForCard) earlier = GetCardAssign(answer.CardUniqueId);
    if (answer.UseType == CardAssignResultClass::kForSkill) earlier = GetSkillAssign(answer.SkillId);
    // The vector is contiguous, so the pointer difference is the index to erase; earlier dangles
    // afterwards and must not be used again.
    if (earlier) CardAssignResultList.erase(CardAssignResultList.begin() + (earlier - CardAssignResultList.data()));
    CardAssignResultList.push_back(std::move(answer));
}

int UserDeck::GetSize() const { return kDeckCards.Total(DeckContent); }

void UserDeck::AddCard(std::string_view id) { kDeckCards.Add(DeckContent, id, 1); }

void UserDeck::RemoveCard(std::string_view id) { kDeckCards.Subtract(DeckContent, id, 1); }

// Of appends a missing id first, then the count is stored as given, without a check against the
// copy limit.
void UserDeck::SetCardCount(std::string_view id, int count) { kDeckCards.Of(DeckContent, id) = count; }

UserCardContent::UserCardContent(const CardCollection& cards, std::string_view id, int count, int rarity)
    : CardId(id),
      DefaultId(cards.At(id).DefaultId),
      CardCount(count),
      CardDeckMaxCount(kCardinDeckMaxCountForRarity.at(rarity)),
      Rarity(rarity) {}

void UserCardCollection::AddCard(const CardCollection& cards, std::string_view id) {
    // The shared Add would leave DefaultId and the copy limit unset in a new entry, so a first
    // copy is built from the card table instead.
    if (UserCardContent* entry = FindBy(UserCollection, &UserCardContent::CardId, id)) {
        entry->CardCount = Kyth::WrappingAdd(entry->CardCount, 1);
    } else {
        UserCollection.push_back(UserCardContent(cards, id, 1, cards.At(id).Rarity));
    }
}

void UserCardCollection::RemoveCard(std::string_view id) { kOwnedCards.Subtract(UserCollection, id, 1); }

void UserRecordCollection::Add(std::string_view id, int count) { kCounters.Add(recordlist, id, count); }

// A counter of 3 less 5 gives -2, so its entry is erased; counting that id again appends it at the
// end.
void UserRecordCollection::Remove(std::string_view id, int count) { kCounters.Subtract(recordlist, id, count); }

}  // namespace KythCore

#include <algorithm>
#include <stdexcept>

#include "core/wrapping.h"
#include "data/tables/card_records.h"
#include "data/tables/player_records.h"

namespace KythCore {
namespace {

// Lowers the count of the first entry with that id, and drops the entry when nothing is left.
template <class T>
void Subtract(std::vector<T>& list, std::string T::*key, int T::*count, std::string_view id, int amount) {
    const auto entry = std::ranges::find(list, id, key);
    if (entry == list.end()) return;
    (*entry).*count = Kyth::WrappingSubtract((*entry).*count, amount);
    if ((*entry).*count <= 0) list.erase(entry);
}

// The count of the first entry with that id; a missing entry is appended with 0.
template <class T>
int& CountOf(std::vector<T>& list, std::string T::*key, int T::*count, std::string_view id) {
    T* entry = FindBy(list, key, id);
    if (!entry) {
        entry = &list.emplace_back();
        entry->*key = id;
    }
    return entry->*count;
}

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

void CardAssignResultCollection::Add(CardAssignResultClass answer) {
    const CardAssignResultClass* earlier = nullptr;
    if (answer.UseType == CardAssignResultClass::kForCard) earlier = GetCardAssign(answer.CardUniqueId);
    if (answer.UseType == CardAssignResultClass::kForSkill) earlier = GetSkillAssign(answer.SkillId);
    if (earlier) CardAssignResultList.erase(CardAssignResultList.begin() + (earlier - CardAssignResultList.data()));
    CardAssignResultList.push_back(std::move(answer));
}

int UserDeck::GetSize() const {
    int size = 0;
    for (const UserDeckContent& entry : DeckContent) size = Kyth::WrappingAdd(size, entry.CardCount);
    return size;
}

void UserDeck::AddCard(std::string_view id) {
    int& count = CountOf(DeckContent, &UserDeckContent::ID, &UserDeckContent::CardCount, id);
    count = Kyth::WrappingAdd(count, 1);
}

void UserDeck::RemoveCard(std::string_view id) {
    Subtract(DeckContent, &UserDeckContent::ID, &UserDeckContent::CardCount, id, 1);
}

void UserDeck::SetCardCount(std::string_view id, int count) {
    CountOf(DeckContent, &UserDeckContent::ID, &UserDeckContent::CardCount, id) = count;
}

UserCardContent::UserCardContent(const CardCollection& cards, std::string_view id, int count, int rarity)
    : CardId(id),
      DefaultId(cards.At(id).DefaultId),
      CardCount(count),
      CardDeckMaxCount(kCardinDeckMaxCountForRarity.at(rarity)),
      Rarity(rarity) {}

void UserCardCollection::AddCard(const CardCollection& cards, std::string_view id) {
    if (UserCardContent* entry = FindBy(UserCollection, &UserCardContent::CardId, id)) {
        entry->CardCount = Kyth::WrappingAdd(entry->CardCount, 1);
    } else {
        UserCollection.push_back(UserCardContent(cards, id, 1, cards.At(id).Rarity));
    }
}

void UserCardCollection::RemoveCard(std::string_view id) {
    Subtract(UserCollection, &UserCardContent::CardId, &UserCardContent::CardCount, id, 1);
}

void UserRecordCollection::Add(std::string_view id, int count) {
    int& total = CountOf(recordlist, &RecordContent::record_id, &RecordContent::count, id);
    total = Kyth::WrappingAdd(total, count);
}

void UserRecordCollection::Remove(std::string_view id, int count) {
    Subtract(recordlist, &RecordContent::record_id, &RecordContent::count, id, count);
}

}  // namespace KythCore

/*
 * Keeps the latest state of card instances in a linked list, found by a linear search on NetId;
 * storing a known instance overwrites its entry in place.
 */
#include "data/unique_card.h"

#include <algorithm>

#include "core/log.h"

UniqueCard* UniqueCardCollection::GetUniqueCard(Kyth::Guid id) {
    const auto found = std::ranges::find(UniqueCardList, id, &UniqueCard::NetId);
    if (found != UniqueCardList.end()) return &*found;
    Kyth::Log::Error("唯一卡片為空，請確認");
    return nullptr;
}

void UniqueCardCollection::SetUniqueCard(UniqueCard card) {
    const auto found = std::ranges::find(UniqueCardList, card.NetId, &UniqueCard::NetId);
    if (found == UniqueCardList.end()) return UniqueCardList.push_back(std::move(card));
    *found = std::move(card);
    // Relinks the node without moving the element, so pointers handed out by GetUniqueCard stay
    // valid.
    UniqueCardList.splice(UniqueCardList.end(), UniqueCardList, found);
}

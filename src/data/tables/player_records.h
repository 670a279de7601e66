#pragma once

// What a player owns and achieves: decks, cards and play counters. JSON keys are the field names.

#include <array>

#include "data/tables/card_records.h"
#include "data/tables/table.h"

namespace KythCore {

// How many copies of one design a deck may hold, by rarity.
inline constexpr std::array<int, 7> kCardinDeckMaxCountForRarity = {2, 2, 2, 2, 2, 1, 1};

struct UserDeckContent {
    std::string ID;
    int CardCount = 0;
};
BOOST_DESCRIBE_STRUCT(UserDeckContent, (), (ID, CardCount))

struct UserDeck {
    std::string DeckId;
    std::string DeckName;
    std::string DeckHeroId;
    std::vector<UserDeckContent> DeckContent;

    int GetSize() const;
    void AddCard(std::string_view id);
    // Drops the entry with its last copy.
    void RemoveCard(std::string_view id);
    // An entry set to 0 stays in the list.
    void SetCardCount(std::string_view id, int count);
};
BOOST_DESCRIBE_STRUCT(UserDeck, (), (DeckId, DeckName, DeckHeroId, DeckContent))
KYTH_TABLE(UserDeckCollection, UserDeck, UserDeck, DeckId)

// An owned card as the deck editor sees it.
struct UserCardContent {
    std::string CardId;
    std::string DefaultId;
    int CardCount = 0;
    int CardDeckMaxCount = 0;
    int CardStatus = 0;
    int Rarity = 0;

    UserCardContent() = default;
    // Throws std::out_of_range for a card that the table lacks, or a rarity without a copy limit.
    UserCardContent(const CardCollection& cards, std::string_view id, int count, int rarity);
};
BOOST_DESCRIBE_STRUCT(UserCardContent, (), (CardId, DefaultId, CardCount, CardDeckMaxCount, CardStatus, Rarity))

struct UserCardCollection {
    std::vector<UserCardContent> UserCollection;

    void AddCard(const CardCollection& cards, std::string_view id);
    void RemoveCard(std::string_view id);
};
BOOST_DESCRIBE_STRUCT(UserCardCollection, (), (UserCollection))

struct RecordContent {
    std::string record_id;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(RecordContent, (), (record_id, count))

// The play counters of one match, in the order in which they were first counted.
struct UserRecordCollection {
    std::vector<RecordContent> recordlist;

    void Add(std::string_view id, int count);
    void Remove(std::string_view id, int count);
};
BOOST_DESCRIBE_STRUCT(UserRecordCollection, (), (recordlist))

// The bodies of the two requests that post counters, and their answer.
struct SetRecordlistCountAsk {
    std::string user_token_id;
    std::string record_id;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(SetRecordlistCountAsk, (), (user_token_id, record_id, count))

using SetRecordlistCountAllAskContent = RecordContent;

struct SetRecordlistCountAllAsk {
    std::string user_token_id;
    std::vector<SetRecordlistCountAllAskContent> recordlist;
};
BOOST_DESCRIBE_STRUCT(SetRecordlistCountAllAsk, (), (user_token_id, recordlist))

struct SetRecordlistCountResponse {
    int result = 0;
    std::string result_msg;
};
BOOST_DESCRIBE_STRUCT(SetRecordlistCountResponse, (), (result, result_msg))

}  // namespace KythCore

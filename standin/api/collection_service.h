#pragma once

#include <string>
#include <vector>

#include "data/api/http_messages.h"
#include "data/api/websocket_messages.h"
#include "standin/api/account_store.h"
#include "standin/api/catalog.h"

namespace StandIn {

// What a player owns: cards, decks and currencies, and the store that trades them.
class CollectionService {
public:
    using Deck = JsonCollection::GetMyDeckClass;

    static constexpr int kFullDeckSize = 24;

    // Throws std::runtime_error when the catalog does not fit the game's tables.
    CollectionService(const Catalog& catalog, const GameFacts& facts);

    void GiveStarterKit(Account& account, const std::string& language) const;

    WebSocketMessageProtocol::ProcessTitleInfoResponseContent TitleInfo(Account& account) const;
    JsonCollection::GetMyAllCardClass GetMyAllCard(Account& account) const;

    WebSocketMessageProtocol::GetMyDeckLimitResponseContent GetMyDeckLimit(Account& account) const;
    JsonCollection::GetMyDeckArrayClass GetMyDeckList(Account& account) const;
    // Deck "0" is the account's first full deck.
    Deck GetMyDeck(Account& account, const WebSocketMessageProtocol::GetMyDeckAskContent& ask) const;
    void SetMyDeck(Account& account, const Deck& deck) const;
    void DeleteMyDeck(Account& account, const WebSocketMessageProtocol::DeleteMyDeckAskContent& ask) const;
    // Refuses a deck that is not full, or that the account may not play.
    void CheckPlayable(Account& account, const std::string& deck_id) const;

    JsonCollection::GetPackagData GetPackage(Account& account) const;
    JsonCollection::BuyCardDatas BuyCard(Account& account,
                                         const WebSocketMessageProtocol::BuyCardAskContent& ask) const;
    AddGoldResponse AddGold(Account& account, int amount) const;

private:
    void CheckCards(const Account& account, const Deck& deck) const;
    std::vector<JsonCollection::PackageContent> ContentOf(const Catalog::Package& package) const;

    const Catalog& catalog_;
    const GameFacts& facts_;
};

}  // namespace StandIn

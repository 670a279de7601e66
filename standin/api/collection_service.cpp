#include "standin/api/collection_service.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "core/text.h"
#include "data/api/name_filter.h"
#include "data/tables/player_records.h"
#include "standin/api/refusal.h"

namespace StandIn {
namespace {

using namespace JsonCollection;
using namespace WebSocketMessageProtocol;

constexpr int kCardsPerPackage = 4;
constexpr std::size_t kMaxDeckNameLength = 32;

GetMyDeckClass OwnDeck(const Account& account, const std::string& deck_id) {
    for (GetMyDeckClass& deck : account.Decks()) {
        if (deck.deck_id == deck_id) return std::move(deck);
    }
    throw Refusal("The account has no such deck.");
}

bool CanGive(const Catalog::Package& package, const GameFacts::Card& card) {
    const auto odds = package.PercentByRarity.find(card.Rarity);
    return odds != package.PercentByRarity.end() && odds->second > 0 &&
           (package.HeroTypes.empty() || std::ranges::count(package.HeroTypes, card.HeroType) > 0);
}

}  // namespace

CollectionService::CollectionService(const Catalog& catalog, const GameFacts& facts)
    : catalog_(catalog), facts_(facts) {
    for (const Catalog::Package& package : catalog_.Packages) {
        if (ContentOf(package).empty()) throw std::runtime_error("the package " + package.Id + " can give no card");
    }
    for (const Catalog::StarterDeck& deck : catalog_.Starter.Decks) {
        if (!facts_.BuiltInDecks.contains(deck.BuiltInDeck)) {
            throw std::runtime_error("there is no built-in deck " + deck.BuiltInDeck);
        }
    }
}

void CollectionService::GiveStarterKit(Account& account, const std::string& language) const {
    const Catalog::StarterKit& kit = catalog_.Starter;
    account.Pay(Currency::Gold, kit.Gold);
    account.Pay(Currency::Diamond, kit.Diamonds);

    std::map<std::string, int> copies;
    for (const GameFacts::Card& card : facts_.CollectableCards) {
        if (kit.CopiesByRarity.contains(card.Rarity)) copies[card.Id] = kit.CopiesByRarity.at(card.Rarity);
    }
    for (const Catalog::StarterDeck& starter : kit.Decks) {
        Deck deck = facts_.BuiltInDecks.at(starter.BuiltInDeck);
        deck.deck_name = InLanguage(starter.Name, language);
        account.SaveDeck(deck);
        for (const auto& [id, count] : deck.deck_content) copies[id] = std::max(copies[id], count);
    }
    for (const auto& [id, count] : copies) account.AddCards(id, count);
}

ProcessTitleInfoResponseContent CollectionService::TitleInfo(Account& account) const {
    return {.user_name = account.Name(),
            .user_gold = account.Balance(Currency::Gold),
            .user_diamond = account.Balance(Currency::Diamond),
            .user_is_device_binding = account.HasPublisherLogin() ? "1" : "0"};
}

GetMyAllCardClass CollectionService::GetMyAllCard(Account& account) const {
    auto owned = account.Cards();
    GetMyAllCardClass all{.result = ApiResult::kSuccess};
    for (const GameFacts::Card& card : facts_.CollectableCards) {
        all.user_all_card.push_back({card.Id, owned[card.Id].count, owned[card.Id].is_new});
    }
    return all;
}

GetMyDeckLimitResponseContent CollectionService::GetMyDeckLimit(Account& account) const {
    return {static_cast<int>(account.Decks().size()), catalog_.DeckLimit};
}

GetMyDeckArrayClass CollectionService::GetMyDeckList(Account& account) const { return {account.Decks()}; }

GetMyDeckClass CollectionService::GetMyDeck(Account& account, const GetMyDeckAskContent& ask) const {
    if (ask.deck_id != "0") return OwnDeck(account, ask.deck_id);
    const std::vector<Deck> decks = account.Decks();
    const auto full = std::ranges::find(decks, kFullDeckSize, &Deck::GetSize);
    if (full == decks.end()) throw Refusal("The account has no full deck.");
    return *full;
}

void CollectionService::SetMyDeck(Account& account, const Deck& deck) const {
    if (!deck.deck_id.empty()) {
        OwnDeck(account, deck.deck_id);
    } else if (std::ssize(account.Decks()) >= catalog_.DeckLimit) {
        throw Refusal("牌组数量已达上限。\nThere is no room for another deck.");
    }
    if (Kyth::DecodeUtf8(deck.deck_name).size() > kMaxDeckNameLength)
        throw Refusal("名称太长。\nThis name is too long.");
    // Angle brackets would be read as markup by the labels that show the name.
    if (catalog_.HoldsForbiddenWord(deck.deck_name) || deck.deck_name.find_first_of("<>") != std::string::npos ||
        HoldsUnsafeCharacter(deck.deck_name)) {
        throw Refusal("The name holds a forbidden word.", Result::kForbiddenDeckName);
    }
    Deck tidied = deck;
    std::erase_if(tidied.deck_content, [](const MyDeckArrayClass& entry) { return entry.card_count == 0; });
    CheckCards(account, tidied);
    account.SaveDeck(tidied);
}

void CollectionService::DeleteMyDeck(Account& account, const DeleteMyDeckAskContent& ask) const {
    account.DeleteDeck(OwnDeck(account, ask.deck_id).deck_id);
}

void CollectionService::CheckPlayable(Account& account, const std::string& deck_id) const {
    const Deck deck = GetMyDeck(account, {deck_id});
    CheckCards(account, deck);
    if (deck.GetSize() != kFullDeckSize) throw Refusal("The deck is not full.");
}

void CollectionService::CheckCards(const Account& account, const Deck& deck) const {
    const auto hero = facts_.HeroTypes.find(deck.hero_id);
    if (hero == facts_.HeroTypes.end()) throw Refusal("There is no such hero.");
    auto owned = account.Cards();
    std::set<std::string> listed;
    std::map<std::string, int> copies_by_design;
    for (const auto& [id, count] : deck.deck_content) {
        const GameFacts::Card* card = facts_.FindCard(id);
        if (card == nullptr || count < 1 || !listed.insert(id).second) throw Refusal("The list of cards is malformed.");
        if (count > owned[id].count) throw Refusal("The account does not own these cards.");
        if (card->HeroType != "Neutral" && card->HeroType != hero->second) throw Refusal("The hero cannot use a card.");
        copies_by_design[card->Design] += count;
        if (copies_by_design[card->Design] >
            KythCore::kCardinDeckMaxCountForRarity.at(static_cast<std::size_t>(card->Rarity))) {
            throw Refusal("The deck holds too many copies of a card.");
        }
    }
}

GetPackagData CollectionService::GetPackage(Account& account) const {
    GetPackagData offer;
    for (const Catalog::Package& package : catalog_.Packages) {
        offer.package_list.push_back({.package_id = package.Id,
                                      .package_image = package.Image,
                                      .package_image_shader = package.Animated ? 1 : 0,
                                      .package_name = InLanguage(package.Name, account.Language()),
                                      .package_type = static_cast<int>(package.PaidIn),
                                      .package_coin_num = package.Price,
                                      .package_content = ContentOf(package)});
    }
    return offer;
}

BuyCardDatas CollectionService::BuyCard(Account& account, const BuyCardAskContent& ask) const {
    const auto package = std::ranges::find(catalog_.Packages, ask.package_id, &Catalog::Package::Id);
    if (package == catalog_.Packages.end() || static_cast<int>(package->PaidIn) != ask.package_type) {
        throw Refusal("There is no such package.");
    }
    if (account.Balance(package->PaidIn) < package->Price) throw Refusal("Not enough money.", Result::kCannotAfford);
    account.Pay(package->PaidIn, -package->Price);

    const std::vector<PackageContent> content = ContentOf(*package);
    std::vector<float> odds;
    std::ranges::transform(content, std::back_inserter(odds), &PackageContent::probability);
    std::discrete_distribution<std::size_t> draw(odds.begin(), odds.end());
    std::random_device chance;
    BuyCardDatas bought;
    for (int i = 0; i < kCardsPerPackage; ++i) {
        bought.package_content.push_back(content[draw(chance)]);
        account.AddCards(bought.package_content.back().id, 1);
    }
    return bought;
}

AddGoldResponse CollectionService::AddGold(Account& account, int amount) const {
    if (std::ranges::count(catalog_.CoinPacks, amount) == 0) throw Refusal("There is no such coin pack.");
    account.Pay(Currency::Gold, amount);
    return {{}, account.Balance(Currency::Gold)};
}

// Rarest first. The cards of a rarity share its chance evenly, rounded to what the store shows.
std::vector<PackageContent> CollectionService::ContentOf(const Catalog::Package& package) const {
    std::map<int, std::vector<std::string>, std::greater<>> ids_by_rarity;
    for (const GameFacts::Card& card : facts_.CollectableCards) {
        if (CanGive(package, card)) ids_by_rarity[card.Rarity].push_back(card.Id);
    }
    std::vector<PackageContent> content;
    for (const auto& [rarity, ids] : ids_by_rarity) {
        const double percent = package.PercentByRarity.at(rarity) / static_cast<double>(ids.size());
        for (const std::string& id : ids) {
            content.push_back({id, static_cast<float>(std::max(1.0, std::round(percent * 100)) / 100)});
        }
    }
    return content;
}

}  // namespace StandIn

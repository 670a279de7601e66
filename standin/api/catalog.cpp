#include "standin/api/catalog.h"

#include <algorithm>
#include <set>

#include "core/files.h"
#include "core/json.h"
#include "core/text.h"
#include "data/client/story_tables.h"

namespace StandIn {

BOOST_DESCRIBE_ENUM(Currency, Diamond, Gold)
BOOST_DESCRIBE_STRUCT(Catalog::Notice, (), (Blocking, Url, Title, Message))
BOOST_DESCRIBE_STRUCT(Catalog::StarterDeck, (), (BuiltInDeck, Name))
BOOST_DESCRIBE_STRUCT(Catalog::StarterKit, (), (Gold, Diamonds, CopiesByRarity, Decks))
BOOST_DESCRIBE_STRUCT(Catalog::Package, (), (Id, Name, Image, Animated, PaidIn, Price, HeroTypes, PercentByRarity))
BOOST_DESCRIBE_STRUCT(Catalog::Mission, (), (Id, Record, Goal, PaidIn, Reward, Text))
BOOST_DESCRIBE_STRUCT(Catalog, (),
                      (Version, UpdateUrl, Notices, ForbiddenWords, CoinPacks, DeckLimit, Starter, Packages, Missions,
                       Achievements))

std::string InLanguage(const Translations& text, const std::string& language) {
    for (const std::string& code : {language, std::string("cn")}) {
        if (const auto found = text.find(code); found != text.end()) return found->second;
    }
    return text.empty() ? "" : text.begin()->second;
}

Catalog Catalog::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Kyth::ReadFile(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    try {
        return Kyth::FromJson<Catalog>(*text);
    } catch (const Kyth::JsonError& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

std::filesystem::path Catalog::DefaultFile() {
    return (Kyth::ResourceFolder() / ".." / "standin" / "catalog.json").lexically_normal();
}

bool Catalog::HoldsForbiddenWord(const std::string& name) const {
    const std::string lower = Kyth::ToLower(name);
    return std::ranges::any_of(ForbiddenWords,
                               [&](const std::string& word) { return lower.find(word) != std::string::npos; });
}

GameFacts GameFacts::From(const KythServer::KythGameManager::GameConfiguration& tables) {
    GameFacts facts;
    std::set<std::string> playable_types = {"Neutral"};
    for (const KythCore::Hero& hero : tables.HeroCollection.HeroList) {
        facts.HeroTypes[hero.ID] = hero.Hero_Type;
        playable_types.insert(hero.Hero_Type);
    }
    for (const KythCore::Card& card : tables.CardCollection.CardList) {
        if (!playable_types.contains(card.Heros)) continue;
        facts.CollectableCards.push_back({card.Id, card.DefaultId, card.Heros, card.Rarity});
    }
    for (const KythCore::UserDeck& built_in : tables.UserDeck.UserDeck) {
        JsonCollection::GetMyDeckClass& deck = facts.BuiltInDecks[built_in.DeckId];
        deck.hero_id = built_in.DeckHeroId;
        for (const auto& [id, count] : built_in.DeckContent) deck.SetCardCount(id, count);
    }
    const auto story = tables.LoadTable<JsonCollection::ChapterSectionCollection>(
        tables.Paths.TamrelProjectJsonPath + tables.Paths.ChapterSectionJsonDataName);
    for (const auto& chapter : story.ChapterSection) {
        std::ranges::transform(chapter, std::back_inserter(facts.Chapters.emplace_back()),
                               &JsonCollection::SectionClass::ChapterID);
    }
    return facts;
}

const GameFacts::Card* GameFacts::FindCard(const std::string& id) const {
    const auto found = std::ranges::find(CollectableCards, id, &Card::Id);
    return found == CollectableCards.end() ? nullptr : &*found;
}

}  // namespace StandIn

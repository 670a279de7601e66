#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/client/server_answers.h"
#include "data/game_configuration.h"
#include "standin/api/account_store.h"

namespace StandIn {

// A text by language code.
using Translations = std::map<std::string, std::string>;

// Falls back to "cn", the client's default language.
std::string InLanguage(const Translations& text, const std::string& language);

// What the API server offers, as standin/catalog.json describes and explains it.
struct Catalog {
    struct Notice {
        bool Blocking = false;
        std::string Url;
        Translations Title;
        Translations Message;
    };

    struct StarterDeck {
        std::string BuiltInDeck;
        Translations Name;
    };

    struct StarterKit {
        int Gold = 0;
        int Diamonds = 0;
        std::map<int, int> CopiesByRarity;
        std::vector<StarterDeck> Decks;
    };

    struct Package {
        std::string Id;
        Translations Name;
        std::string Image;
        bool Animated = false;
        Currency PaidIn = Currency::Gold;
        int Price = 0;
        std::vector<std::string> HeroTypes;
        std::map<int, double> PercentByRarity;
    };

    struct Mission {
        std::string Id;
        std::string Record;
        int Goal = 1;
        Currency PaidIn = Currency::Gold;
        int Reward = 0;
        Translations Text;
    };

    std::string Version;
    std::string UpdateUrl;
    std::vector<Notice> Notices;
    std::vector<std::string> ForbiddenWords;
    std::vector<int> CoinPacks;
    int DeckLimit = 0;
    StarterKit Starter;
    std::vector<Package> Packages;
    std::vector<Mission> Missions;
    std::vector<Mission> Achievements;

    // Throws std::runtime_error, naming the file.
    static Catalog Load(const std::filesystem::path& file);
    // The copy that the build puts beside the resources.
    static std::filesystem::path DefaultFile();

    bool HoldsForbiddenWord(const std::string& name) const;
};

// The little that the API server needs to know of the game's own tables.
struct GameFacts {
    struct Card {
        std::string Id;
        std::string Design;  // the versions of one design share a copy limit
        std::string HeroType;
        int Rarity = 0;
    };

    std::vector<Card> CollectableCards;
    std::map<std::string, std::string> HeroTypes;  // by hero id
    std::map<std::string, JsonCollection::GetMyDeckClass> BuiltInDecks;
    std::vector<std::vector<std::string>> Chapters;  // the stage ids of each, the practice chapter first

    static GameFacts From(const KythServer::KythGameManager::GameConfiguration& tables);

    const Card* FindCard(const std::string& id) const;
};

}  // namespace StandIn

#include "standin/api/catalog.h"

#include <algorithm>

#include "core/files.h"
#include "core/json.h"
#include "core/text.h"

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

const GameFacts::Card* GameFacts::FindCard(const std::string& id) const {
    const auto found = std::ranges::find(CollectableCards, id, &Card::Id);
    return found == CollectableCards.end() ? nullptr : &*found;
}

}  // namespace StandIn

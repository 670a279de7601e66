/*
 * Exercises the battle tables and the small containers around them. Most of the table tests run
 * GameConfigurationEngine on an in-memory source whose files they edit between loads, so that
 * merging, replacement and failure can be checked on a few records. Others use sources with packs
 * or the shipped folder, and one goes through the GameManager singleton, which it must put back
 * afterwards. The remaining tests need no files: they check how counted lists, registries and the
 * shuffle treat duplicates, order and overflow.
 */
#include <gmock/gmock.h>

#include "data/copy_and_shuffle.h"
#include "support/rules/duel.h"

namespace {

using namespace KythCore;
using namespace KythServer::KythGameManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct BattleTables : testing::Test {
    std::shared_ptr<Testing::MemoryTables> source = Testing::SmallTables();
    // The engine shares the source with the fixture and reads it at load time, so edits to Files
    // count from the next load on. Nothing is loaded until a test asks for it.
    GameConfigurationEngine tables{source, ResourcesLoadPathManager("en")};
};

TEST_F(BattleTables, MergesCardsWithTheirTextsAndHandsOutCopies) {
    tables.LoadGameConfigurationAtRuntime();
    Card archer = tables.CardCollection.GetCard("archer").value();
    EXPECT_EQ(std::tie(archer.Name, archer.RaceName, archer.AttackEffectId),
              std::tuple("The archer", "Kin of Elf", "Arrow"));
    // GetCard hands out a copy: setting its cost to 9 leaves the 3 in the collection. Ids are
    // compared by exact case, so "Archer" finds nothing.
    archer.Cost = 9;
    EXPECT_EQ(tables.CardCollection.At("archer").Cost, 3);
    EXPECT_FALSE(tables.CardCollection.GetCard("Archer"));
    EXPECT_THAT(tables.AppendEffectCollection.EffectList, testing::SizeIs(1));
}

TEST_F(BattleTables, ASecondLoadReplacesTheScripts) {
    tables.LoadGameConfigurationAtRuntime();
    source->Files["card/cardeffect/grunt"] = R"({"Id": "grunt", "Count": 7})";
    tables.LoadGameConfigurationAtRuntime();
    EXPECT_EQ(tables.EffectCollection.GetTarget("grunt")->Count, 7);
    // If a second load appended, there would be two scripts for each card and the sizes would
    // differ. Count 7 above shows that the new text won.
    EXPECT_EQ(tables.EffectCollection.EffectList.size(), tables.CardCollection.CardList.size());
    EXPECT_THAT(tables.CardAssignCollection.AssignList, testing::SizeIs(1));
}

// Files are broken in the reverse of the order in which they are read. The stage list stays
// missing throughout, yet the error moves to the skill list and then to card "grunt", because the
// load gives up at the earliest problem.
TEST_F(BattleTables, ALoadStopsAtTheFirstBadFileAndNamesIt) {
    const auto load = [&] { tables.LoadGameConfigurationAtRuntime(); };
    const Kyth::Log::Capture log;
    source->Files.erase("stage/stagelist");
    EXPECT_THAT(load, ThrowsMessage<std::exception>(HasSubstr("stage/stagelist")));
    EXPECT_TRUE(log.Contains("_path: assets/assetbundleresources2/json/alljson/stage/stagelist"));
    EXPECT_EQ(tables.GameProperty.MaxPlayers, 2);

    source->Files["skill/skilllist"] = R"({"SkillList": [{"Cost": "two"}]})";
    EXPECT_THAT(load, ThrowsMessage<std::exception>(HasSubstr("skill/skilllist")));
    // With no racial words the cards cannot be merged, and the message names the card at which
    // that failed, not the word file.
    source->Files["card/language/en/racialwordlist"] = "{}";
    EXPECT_THAT(load, ThrowsMessage<std::exception>(HasSubstr("grunt")));
}

TEST_F(BattleTables, HintsTakeTheTextsOfTheirLanguageWhereThereAreSome) {
    source->Files["stage/sethint/h"] = R"({"InitHintList": [{"ID": "h", "List": [
        {"WordID": "a", "Word": "own", "Round": 3}, {"WordID": "b", "Word": "own"}]}]})";
    source->Files["stage/language/en/sethint/h"] =
        R"({"InitHintList": [{"ID": "h", "List": [{"WordID": "a", "Word": "told", "WordSize": 9}]}]})";
    const InitHint hints = tables.LoadGameHint("h");
    // Hint "a" takes word and size from the language file and keeps Round 3 from its own row. Hint
    // "b" is not in the language file, so its own word stands.
    EXPECT_EQ(std::tie(hints.List[0].Word, hints.List[0].WordSize, hints.List[0].Round), std::tuple("told", 9, 3));
    EXPECT_EQ(hints.List[1].Word, "own");

    source->Files["stage/setboard/h"] = source->Files["stage/sethint/h"] = "{}";
    // For a file without the wanted entry the two loaders differ: the board comes back as an empty
    // optional, the hint throws.
    EXPECT_FALSE(tables.LoadGameInitBoard("h"));
    EXPECT_ANY_THROW(tables.LoadGameHint("h"));
}

TEST(BattleTableSources, WithPacksOnTheTablesWaitForTheTablePackAndComeFromIt) {
    struct Packs : Testing::MemoryTables {
        std::shared_ptr<Testing::MemoryTables> Pack;

        bool IsAssetBundleOpen() const override { return true; }
        bool IsJsonPackLoaded() const override { return Pack != nullptr; }
        std::optional<std::string> ReadFromJsonPack(const std::string& asset) const override {
            EXPECT_THAT(asset, testing::MatchesRegex("assets/resources/.*\\.json"));
            // Strips "assets/resources/" (17 characters) from the front and ".json" (5) from the
            // end, 22 in total, because the in-memory tables are keyed without them. A name of 30
            // characters leaves the 8 that start at index 17.
            return Pack->ReadBuiltIn(asset.substr(17, asset.size() - 22));
        }
    };
    const auto source = std::make_shared<Packs>();
    GameConfigurationEngine tables(source, ResourcesLoadPathManager("en"));
    // While the pack is not loaded, a load returns without an error and leaves the cards empty.
    // The same call fills them once the pack is there.
    tables.LoadGameConfigurationAtRuntime();
    EXPECT_THAT(tables.CardCollection.CardList, testing::IsEmpty());
    source->Pack = Testing::SmallTables();
    tables.LoadGameConfigurationAtRuntime();
    EXPECT_TRUE(tables.CardCollection.Find("grunt"));
}

TEST(BattleTableSources, AnIdCannotLeadOutOfTheTableFolder) {
    const std::string folder = ResourcesLoadPathManager::JsonResourceHeadPath;
    EXPECT_TRUE(Testing::ShippedTableSource()->ReadBuiltIn(folder + "card/cardlist"));
    // Followed on disk, this path would lead back to the very file found above, so it is refused
    // for its ".." and not because the file is missing.
    EXPECT_FALSE(Testing::ShippedTableSource()->ReadBuiltIn(folder + "../tables/card/cardlist"));
}

TEST(BattleTableSources, AChangeOfLanguageLeavesTheOldConfigurationAsItWas) {
    GameManager::Reset(Testing::ShippedTableSource());
    // Holding this pointer keeps the old configuration alive. The language change puts a new
    // object in its place and does not refill the old one, so names and paths read through it stay
    // Chinese.
    const auto before = GameManager::Instance().Config;
    ResourcesLoadPathManager::Instance().LanguageChange("en");
    // The path manager must change first, because the game manager then loads from the paths it
    // finds there.
    GameManager::Instance().LanguageChange();
    EXPECT_EQ(GameManager::Instance().Config->CardCollection.At("secret").Name, "Secret");
    EXPECT_EQ(before->CardCollection.At("secret").Name, "秘密");
    EXPECT_THAT(before->Paths.UILanguageJsonPath, testing::EndsWith("alljson/ui/language/cn/"));
    // Both singletons outlive the test, so language and tables are restored for the tests that
    // follow.
    ResourcesLoadPathManager::Instance().LanguageChange("cn");
    GameManager::Reset();
}

TEST_F(BattleTables, CountedListsAddMergeAndDropEntries) {
    UserDeck deck;
    for (const char* card : {"a", "b", "a"}) deck.AddCard(card);
    deck.RemoveCard("b");
    deck.RemoveCard("unknown");
    // Setting a count of 0 creates an entry and keeps it, whereas removing the last copy of "b"
    // drops its entry. An unknown card is ignored on removal. The size is the sum of the counts: 2
    // + 0.
    deck.SetCardCount("c", 0);
    EXPECT_EQ(Kyth::ToJson(deck.DeckContent), R"([{"ID":"a","CardCount":2},{"ID":"c","CardCount":0}])");
    EXPECT_EQ(deck.GetSize(), 2);

    UserRecordCollection records;
    records.Add("z", INT32_MAX);
    records.Add("a", 3);
    // INT32_MAX plus 1 wraps round to -2147483648, and the entry stays in its first place. Taking
    // 5 from the 3 of "a" goes below zero and removes that entry.
    records.Add("z", 1);
    records.Add("m", 1);
    records.Remove("a", 5);
    EXPECT_EQ(Kyth::ToJson(records.recordlist),
              R"([{"record_id":"z","count":-2147483648},{"record_id":"m","count":1}])");

    const CardCollection cards{{{.Id = "gold", .DefaultId = "plain", .Rarity = 5}}};
    UserCardCollection owned;
    owned.AddCard(cards, "gold");
    owned.AddCard(cards, "gold");
    // Two additions give one entry with count 2. The default id "plain" and rarity 5 were looked
    // up in the card table, which is why an unknown card throws.
    EXPECT_THAT(owned.UserCollection, ElementsAre(testing::FieldsAre("gold", "plain", 2, 1, 0, 5)));
    EXPECT_THROW(owned.AddCard(cards, "unknown"), std::out_of_range);
}

TEST(Registries, ANewEntryReplacesTheOldOneAndGoesLast) {
    const Kyth::Guid first = Kyth::Guid::New(), second = Kyth::Guid::New();
    UniqueCardCollection cards;
    cards.SetUniqueCard({.NetId = first, .Cost = 1});
    cards.SetUniqueCard({.NetId = second});
    const UniqueCard* held = cards.GetUniqueCard(first);
    cards.SetUniqueCard({.NetId = first, .Cost = 2});
    // Replacing moves the entry behind the second card but keeps its address, so a pointer handed
    // out earlier remains valid and reads the new cost. The container must keep this guarantee.
    EXPECT_EQ(held, &cards.UniqueCardList.back());
    EXPECT_EQ(held->Cost, 2);
    EXPECT_FALSE(cards.GetUniqueCard(Kyth::Guid()));

    CardAssignResultCollection offers;
    // An offer is identified by its card, or by its skill when UseType is 1. Of the four added
    // here the third replaces the first and the fourth replaces the second, which leaves two.
    offers.Add({.AssignType = 1, .CardUniqueId = first});
    offers.Add({.AssignType = 1, .UseType = 1, .SkillId = "poke"});
    offers.Add({.AssignType = 3, .CardUniqueId = first});
    offers.Add({.AssignType = 0, .UseType = 1, .SkillId = "poke"});
    EXPECT_THAT(offers.CardAssignResultList, testing::SizeIs(2));
    EXPECT_EQ(offers.GetCardAssign(first)->AssignType, 3);
    EXPECT_EQ(offers.GetSkillAssign("poke")->AssignType, 0);
}

TEST(Shuffle, GivesEveryOrderAboutEquallyOften) {
    Kyth::RulesRandom().Seed(3);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        // The list starts in the same order each round, so the result depends on one shuffle and
        // not on those before it.
        std::vector list = {1, 2, 3};
        ExpandTools::Tools::Shuffle(list);
        ++seen[list];
    }
    // Three elements have six orders, so 6000 rounds give about 1000 each. With a standard
    // deviation near 29, the bound of 900 tolerates chance but not a biased shuffle, and the fixed
    // seed makes the outcome repeatable.
    EXPECT_THAT(seen, testing::AllOf(testing::SizeIs(6), testing::Each(testing::Pair(testing::_, testing::Gt(900)))));
}

}  // namespace

/*
 * Loads the client's tables through ApplicationConfiguration and compares the filled collections
 * with expected rows. The files come from the table folder, but a test can swap or withhold one
 * through an in-memory map that is asked first. An edit takes effect at the next load, so a test
 * changes the map and then calls a load method. The later tests use the real content to compare
 * the languages with each other and to follow ids from one table into another. A last test reads
 * the word table through JsonLoadManager, without the configuration.
 */
#include "data/client/application_configuration.h"

#include <gmock/gmock.h>

#include "data/client/word_table.h"

namespace {

using KythServer::KythGameManager::FolderTableSource;

// The shipped tables, some of which a test replaces or takes away.
class EditedTables : public FolderTableSource {
public:
    EditedTables()
        : FolderTableSource(KYTH_SOURCE_DIR "/content/tables", ResourcesLoadPathManager::JsonResourceHeadPath) {}

    std::map<std::string, std::optional<std::string>> Files;  // by the end of the path

    std::optional<std::string> ReadBuiltIn(const std::string& path) const override {
        // The map is walked in key order and the first key that ends the path decides. A key
        // mapped to nullopt makes the file look absent, while a path that no key ends falls
        // through to the folder.
        for (const auto& [name, text] : Files) {
            if (path.ends_with(name)) return text;
        }
        return FolderTableSource::ReadBuiltIn(path);
    }
};

class ClientTables : public testing::Test {
protected:
    std::shared_ptr<EditedTables> tables = std::make_shared<EditedTables>();
    // Declared after the tables because members are initialised in order and the configuration
    // takes the pointer. Both hold the same object, so a change to Files is seen by a later load.
    ApplicationConfiguration config{tables, ResourcesLoadPathManager("en")};
};

// Hint "a" has two text rows: the first supplies Word "first" and size 20, the second is ignored.
// ClickSet 3 exists only in the hint row and survives the merge. Hint "b" has no text row and
// keeps "own".
TEST_F(ClientTables, AHintTakesTheFirstTextOfItsIdOrKeepsItsOwn) {
    tables->Files["educationhintlist"] = R"({"EducationHintList": [
        {"Scene": "Index", "WordID": "a", "Word": "own", "ClickSet": 3}, {"WordID": "b", "Word": "own"}]})";
    tables->Files["educationhintwordlist"] = R"({"EducationHintList": [
        {"WordID": "a", "Word": "first", "WordSize": 20}, {"WordID": "a", "Word": "second"}]})";
    config.LoadGameConfigurationAtRuntime();

    const auto& hints = config.EducationHintCollection.EducationHintList;
    EXPECT_EQ(hints.at(0).Word, "first");
    EXPECT_EQ(hints.at(0).WordSize, 20);
    EXPECT_EQ(hints.at(0).ClickSet, 3);
    EXPECT_EQ(hints.at(1).Word, "own");
}

TEST_F(ClientTables, AReloadReplacesTheTags) {
    config.LoadGameConfigurationAtRuntime();
    tables->Files["c_003_tag"] = R"({"ID": "c_003", "TagList": [{"Tag": "downloaded"}]})";
    config.LoadGameConfigurationAtRuntime();
    // The first load has already stored tags for c_003, so finding "downloaded" at index 0 shows
    // that the old record did not stay in front of the new one.
    EXPECT_EQ(config.CardTagCollection.GetTarget("c_003").value().TagList.at(0).Tag, "downloaded");
}

TEST_F(ClientTables, AMissingFileStopsTheLoadThere) {
    tables->Files["c_003_tag"] = std::nullopt;
    EXPECT_THROW(config.LoadGameConfigurationAtRuntime(), std::runtime_error);
    // A failed load is not rolled back: c_002, read before the missing file, stays available,
    // while the UI languages, which come later, were not reached.
    EXPECT_TRUE(config.CardTagCollection.GetTarget("c_002"));
    EXPECT_TRUE(config.UILanguageCollection.UILanguageList.empty());
}

TEST_F(ClientTables, LoadsTheConversationBeforeOrAfterABattle) {
    // The reference is taken once and read after each reload, so a reload has to refill this same
    // list.
    const auto& rows = config.ChapterConversationCollection.ConverList;
    // False selects the rows whose ids start with "a_", true those with "b_". No full load is
    // needed first.
    config.ReLoadChapterConversation("chapter1.2", false);
    EXPECT_EQ(rows.at(0).ConversationID, "a_chapter1.2_01");
    config.ReLoadChapterConversation("chapter1.2", true);
    EXPECT_EQ(rows.at(0).ConversationID, "b_chapter1.2_01");
    EXPECT_THROW(config.ReLoadChapterConversation("vs_stage", true), std::runtime_error);
    // A chapter without a file leaves an empty list behind, not the rows of the chapter loaded
    // before.
    EXPECT_TRUE(rows.empty());
}

// The ids of every translated client table.
std::vector<std::string> TranslatedIds(const ApplicationConfiguration& config) {
    std::vector<std::string> ids;
    for (const auto& row : config.UILanguageCollection.UILanguageList) ids.push_back(row.ID);
    for (const auto& row : config.EducationHintLanguageCollection.EducationHintList) ids.push_back(row.WordID);
    for (const auto& row : config.CharacterData.CharacterData) ids.push_back(row.CharacterID);
    for (const auto& row : config.ConversationText.ConverTextList) ids.push_back(row.ID);
    for (const auto& row : config.StoryData.StoryDataList) ids.push_back(row.ChapterID);
    for (const auto& row : config.EffectWord.EffectWordList) ids.push_back(row.ID);
    for (const auto& row : config.RaidUnitWord.RaidUnitList) ids.push_back(row.RaidID);
    // Sorting makes the order of rows irrelevant, but duplicates stay, so an id that appears twice
    // in one language must appear twice in the others.
    std::ranges::sort(ids);
    return ids;
}

TEST_F(ClientTables, EveryLanguageHasTheSameTexts) {
    config.LoadGameConfigurationAtRuntime();
    // English is the yardstick, since the fixture's configuration was built with "en". The other
    // three are loaded from the same source and compared with it.
    for (const char* language : {"cn", "cht", "jp"}) {
        ApplicationConfiguration other(tables, ResourcesLoadPathManager(language));
        other.LoadGameConfigurationAtRuntime();
        EXPECT_THAT(TranslatedIds(other), testing::ContainerEq(TranslatedIds(config))) << language;
    }
}

TEST_F(ClientTables, TheOfflineCopiesNameOnlyWhatExistsAndDecksHoldOnlyOwnedCards) {
    config.LoadGameConfigurationAtRuntime();
    const auto& owned = config.ServerGetAllCard.get_card;
    for (const auto& card : owned.user_all_card) EXPECT_TRUE(config.CardCollection.GetCard(card.c_cid)) << card.c_cid;
    for (const auto& deck : config.ServerGetMyDeckArray.get_my_deck_Array.my_deck_list) {
        EXPECT_EQ(deck.GetSize(), 24);
        for (const auto& entry : deck.deck_content) {
            // Has to be an ASSERT, because the next line dereferences the card that was found.
            ASSERT_TRUE(owned.GetCard(entry.id)) << entry.id;
            EXPECT_GE(owned.GetCard(entry.id)->count, entry.card_count) << entry.id;
        }
    }
    for (const auto& package : config.StoreGetPackage.getpackage.data.package_list) {
        for (const auto& card : package.package_content) EXPECT_TRUE(owned.GetCard(card.id)) << card.id;
    }
    for (const auto& chapter : config.ServerChapterSection.chapter_section.easy.chapter_section_array) {
        for (const auto& stage : chapter) {
            // The stage table keeps the easy version under the id with "_e" added, while the two
            // chapter tables below use the bare id.
            EXPECT_TRUE(config.StageCollection.GetTarget(stage.chapter_id + "_e")) << stage.chapter_id;
            EXPECT_TRUE(config.ChapterSection.GetTrget(stage.chapter_id)) << stage.chapter_id;
            EXPECT_TRUE(config.FrontChapterSectionCollection.GetCharacter(stage.chapter_id)) << stage.chapter_id;
        }
    }
}

TEST(WordTable, FindsAWordAndSurvivesANullFile) {
    const JsonLoadManager shipped(FolderTableSource(KYTH_SOURCE_DIR "/content"));
    EXPECT_EQ(shipped.GetWord("Deck")->JP, "デッキ");
    // Words are matched by exact case, and an unknown word gives a null pointer.
    EXPECT_EQ(shipped.GetWord("deck"), nullptr);

    EditedTables tables;
    // A file holding JSON null is accepted as a table without words. Text that is cut off, as
    // below, throws from the constructor instead.
    tables.Files["WordText"] = "null";
    EXPECT_EQ(JsonLoadManager(tables).GetWord("Deck"), nullptr);
    tables.Files["WordText"] = "[{";
    // The braces matter: as a statement of its own, JsonLoadManager(tables) would declare a new
    // variable called tables.
    EXPECT_THROW(JsonLoadManager{tables}, Kyth::JsonError);
}

}  // namespace

/*
 * Checks the lookups on records that the client receives or loads: story progress, story texts and
 * a player's deck. The records are built in the test from JSON or initialisers, and a log capture
 * shows which failed lookups leave an error behind.
 */
#include <gmock/gmock.h>

#include "core/json.h"
#include "core/log.h"
#include "data/client/server_answers.h"
#include "data/client/story_tables.h"

namespace JsonCollection {
namespace {

// Order 1 and id "b" each occur in both chapters, so a search that did not stop at the first match
// would give a different answer.
DegreeClass Progress() {
    return Kyth::FromJson<DegreeClass>(R"({"chapter_section_array": [
        [{"order": 0, "chapter_id": "a"}, {"order": 1, "chapter_id": "b"}],
        [{"order": 1, "chapter_id": "c"}, {"order": 2, "chapter_id": "b"}]]})");
}

TEST(StoryProgress, FindsTheFirstStageInListOrder) {
    const DegreeClass progress = Progress();
    EXPECT_EQ(progress.GetOrder(1)->chapter_id, "b");
    EXPECT_EQ(progress.GetTrget("b")->order, 1);
    EXPECT_EQ(progress.GetChapterByOrder(1), 0);
    EXPECT_EQ(progress.GetChapterByOrder(2), 1);
    // The result is the position inside the chapter, not the order: order 2 sits at index 1 of
    // chapter 1.
    EXPECT_EQ(progress.GetSectionByOrder(2), 1);

    EXPECT_EQ(progress.GetOrder(3), nullptr);
    EXPECT_EQ(progress.GetChapterByOrder(3), -1);
    // With no chapters at all the answer is -1 as well.
    EXPECT_EQ(DegreeClass().GetSectionByOrder(0), -1);
}

TEST(StoryProgress, AnIndexOutsideTheListsThrowsAndOnlyATooLargeOneIsLogged) {
    const DegreeClass progress = Progress();
    const Kyth::Log::Capture log;
    EXPECT_EQ(progress.GetSection(1, 0).chapter_id, "c");
    EXPECT_THROW(progress.GetSection(-1, 0), std::out_of_range);
    EXPECT_THROW(progress.GetSection(2, 0), std::out_of_range);
    EXPECT_THROW(progress.GetSection(1, 2), std::out_of_range);
    // Three calls threw but two lines were logged: the negative index throws silently.
    EXPECT_THAT(log.Texts(Kyth::Log::Level::Error), testing::ElementsAre("Chapter 超過上限", "Section 超過上限"));
}

TEST(StoryTables, AMissingIdIsLogged) {
    const StoryDataCollection stories{{{.ChapterID = "known"}}};
    const Kyth::Log::Capture log;
    // The pointer leads into the collection itself, so no copy is made. The id must match in case.
    EXPECT_EQ(stories.GetStoryData("known"), &stories.StoryDataList[0]);
    EXPECT_EQ(stories.GetStoryData("Known"), nullptr);
    EXPECT_THAT(log.Texts(Kyth::Log::Level::Error), testing::ElementsAre("讀取不到 ChapterID"));
}

TEST(ServerDeck, KeepsOneEntryForEachCard) {
    GetMyDeckClass deck;
    deck.AddCard("a");
    deck.AddCard("a");
    deck.AddCard("b");
    // A count of 0 still makes an entry, unlike the removal of the single "b" below, which deletes
    // it.
    deck.SetCardCount("c", 0);
    deck.RemoveCard("b");
    deck.RemoveCard("unknown");
    EXPECT_EQ(Kyth::ToJson(deck.deck_content), R"([{"id":"a","card_count":2},{"id":"c","card_count":0}])");
    EXPECT_EQ(deck.GetSize(), 2);
}

}  // namespace
}  // namespace JsonCollection

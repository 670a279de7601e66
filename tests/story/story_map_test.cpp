// The story map on the server's progress: what it chooses when the progress or the stored choice is out of line.

#include <gmock/gmock.h>

#include "story/map/server_picker.h"
#include "support/game/card_screens.h"
#include "support/game/shell_game.h"

using namespace Testing;

namespace {

// Gives the live configuration, so a test changes it after the game is built and before the map
// opens.
JsonCollection::ChapterSectionClass& Progress() { return AppConfig().ServerChapterSection.chapter_section; }

// A difficulty with chapters of these lengths, numbered from chapter `first_chapter` and from order 0.
JsonCollection::DegreeClass Degree(const std::string& prefix, int first_chapter, std::vector<int> lengths,
                                   int next_order) {
    JsonCollection::DegreeClass degree{.next_order = next_order};
    // The order runs on across chapters while section numbers start again at 1. Lengths {5, 2}
    // give the first chapter orders 0 to 4 and the second 5 and 6, with IDs such as "chapter0.5"
    // followed by "chapter1.1".
    int order = 0;
    for (std::size_t chapter = 0; chapter < lengths.size(); ++chapter) {
        auto& sections = degree.chapter_section_array.emplace_back();
        for (int section = 0; section < lengths[chapter]; ++section) {
            const std::string id = fmt::format("{}{}.{}", prefix, first_chapter + chapter, section + 1);
            sections.push_back({.display = 1, .complete = 0, .order = order++, .chapter_id = id});
        }
    }
    return degree;
}

Ref<ServerChapterSectionCtrl> Picker() { return Scenes::FindFirst<ServerChapterSectionCtrl>(); }

void OpenMap(ShellGame& game) {
    ShowScreen(game, "ServerMap");
    game.Wait(2);
}

// The stage's own choice: with a deck of the player's, or with the stage's.
void WaitForTheMatch(ShellGame& game) {
    game.WaitUntil([] { return Scenes::IsLoaded("StartScene") || Scenes::IsLoaded("SelectDeck"); }, "the match");
}

void EnterAndFight(ShellGame& game) {
    game.Click("Enter");
    game.Wait(2);
    game.Click("Fight");
    WaitForTheMatch(game);
}

TEST(StoryMap, AStoredPositionOutsideTheOpenDifficultiesShowsTheFirstAndStaysStored) {
    for (const int stored : {2, -1}) {
        SCOPED_TRACE(stored);
        ShellGame game;
        // An order of -1 closes the easy difficulty. Two remain, with the positions 0 and 1, so
        // both 2 and -1 lie outside them.
        Progress().easy.next_order = -1;
        MySingleton::Instance().SetRememberDifficult(stored);
        OpenMap(game);
        game.ExpectNo("Easy");
        EXPECT_THAT(Picker()->defaultDegreeArray,
                    testing::ElementsAre(ServerChapterSectionCtrl::normal, ServerChapterSectionCtrl::difficult));
        EXPECT_EQ(Picker()->selDegreeOfDiff, 0);
        // The button of the difficulty being shown cannot be pressed.
        EXPECT_FALSE(Scenes::Find("Normal")->Get<Button>()->Interactable);
        // Falling back to the first difficulty is for display only and must not overwrite the
        // player's stored choice.
        EXPECT_EQ(MySingleton::Instance().RememberDifficult(), stored);

        // With two difficulties open, the second click comes round to position 0 again. These
        // clicks do write the stored value, as the pass that began with -1 shows by ending at 2.
        game.Click("NextDifficulty");
        game.Click("NextDifficulty");
        EXPECT_EQ(Picker()->selDegreeOfDiff, 0);
        EXPECT_EQ(MySingleton::Instance().RememberDifficult(), 2);
    }
}

TEST(StoryMap, AnOrderThatNoStageHoldsOrThatLiesInALongerEarlierChapterIsKeptInRange) {
    struct Case {
        int next_order;
        int chapter;  // chosen when the map opens
        int section;  // preselected on entering the last chapter
    };
    // Chapters of 5 and 2 sections: order 4 is the last of the first chapter, 6 the last of all.
    for (const Case& c : {Case{99, 0, 0}, Case{4, 0, 1}, Case{6, 1, 1}}) {
        SCOPED_TRACE(c.next_order);
        ShellGame game;
        Progress().easy = Degree("chapter", 0, {5, 2}, c.next_order);
        Progress().total_chapter = 2;
        MySingleton::Instance().SetRememberDifficult(0);
        OpenMap(game);
        EXPECT_EQ(Picker()->ServerChapterCtrl->SelChapter(), c.chapter);
        // Order 6 already opens the last chapter; the other cases have to move there first.
        if (c.chapter == 0) {
            game.Click("NextChapter");
            game.Wait(2);
        }
        game.Click("Enter");
        game.Wait(2);
        EXPECT_EQ(Picker()->ServerSectionCtrl->SelSection(), c.section);
        game.Expect("Fight");
    }
}

TEST(StoryMap, OnNormalTheFightStartsTheLocalStageOfTheShownChapterNumber) {
    // Either scene may follow the fight, so both are replaced by empty ones.
    ShellGame game({.EmptyScenes = {"StartScene", "SelectDeck"}});
    // The only chapter has index 0 but number 1, which keeps the two apart. Order 1 is its second
    // section, "chapter1.2".
    Progress().normal = Degree("chapter", 1, {5}, 1);
    OpenMap(game);
    game.Click("Normal");
    game.Wait(2);
    game.Click("Enter");
    game.Wait(2);
    EXPECT_EQ(Picker()->ServerSectionCtrl->SelSection(), 1);
    game.Click("Fight");
    WaitForTheMatch(game);
    EXPECT_EQ(MySingleton::Instance().FullChapterID(), "chapter1.2_n");
    // The chapter is stored by its shown number, while the section is stored as an index from 0,
    // so 1 means the second section.
    EXPECT_EQ(MySingleton::Instance().Chapter, 1);
    EXPECT_EQ(MySingleton::Instance().Section, 1);
}

TEST(StoryMap, AChangeOfDifficultyWhileTheChapterChangesLeadsToThatDifficultysStage) {
    ShellGame game({.EmptyScenes = {"StartScene", "SelectDeck"}});
    // Easy has orders 0 to 2 in its first chapter and 3 to 7 in its second, so order 7 opens the
    // map at index 1. That leaves a previous chapter to turn to.
    Progress().easy = Degree("chapter", 0, {3, 5}, 7);
    Progress().difficult = Degree("chapter", 1, {5}, 2);
    Progress().total_chapter = 2;
    MySingleton::Instance().SetRememberDifficult(0);
    OpenMap(game);
    ASSERT_EQ(Picker()->ServerChapterCtrl->SelChapter(), 1);
    game.Click("PreviousChapter");
    game.Tap("Hard");  // while the plate shuts
    game.Wait(3);
    // The hard difficulty has a single chapter, so any index left over from easy's two would be
    // out of range.
    EXPECT_EQ(Picker()->ServerChapterCtrl->SelChapter(), 0);
    EnterAndFight(game);
    // Order 2 on hard is its third section. An ID beginning with "chapter0" would mean that the
    // interrupted change on easy had won.
    EXPECT_EQ(MySingleton::Instance().FullChapterID(), "chapter1.3_h");
}

}  // namespace

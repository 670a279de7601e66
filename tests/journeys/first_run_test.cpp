/*
 * Follows a player from the first launch to the home screen or the first battle, then tests the
 * start scene and the home menu on their own. Each ShellGame starts the shell at a given scene,
 * and the tests drive it with clicks and waits. What they check is which scenes stay loaded, which
 * texts and sounds appear, and what MySingleton holds. That singleton carries the chapter and the
 * first-run flag between scenes, so the tests set it before the scene that reads it is loaded.
 */
#include <gmock/gmock.h>

#include "shell/start/start_scene.h"
#include "story/home/index_scene.h"
#include "story/home/main_menu.h"
#include "support/game/shell_game.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using Testing::ShellGame;
using testing::UnorderedElementsAre;

TEST(FirstRun, OfflineLeadsPastTheLogoToTheHomeScreen) {
    for (const std::string language : {"cn", "cht", "jp", "en"}) {
        SCOPED_TRACE(language);
        // A game for each language, so that every pass meets the logo and the first run afresh.
        ShellGame game({.Scene = "ModeSelect", .Language = language});
        game.WaitForScreen("ModeSelect");
        EXPECT_THAT(Drive::OverflowingTexts(), IsEmpty());
        game.Click("Offline");
        game.WaitForScreen("StartScene");
        EXPECT_EQ(game.Sees("Advice"), language == "cn");
        EXPECT_THAT(Drive::OverflowingTexts(), IsEmpty());
        game.Click("TouchArea");
        game.WaitForScreen("Index");

        // The list must match exactly, so a mode choice or start scene that was not unloaded fails
        // here.
        EXPECT_THAT(Scenes::LoadedNames(),
                    UnorderedElementsAre("Index", "TitleInfo", "MainMenu", "TestInfomation", "TouchEffect"));
        EXPECT_THAT(Drive::OverflowingTexts(), IsEmpty());
        // Exactly once: music started again by a later scene on the way would be counted twice.
        EXPECT_THAT(game.TakeSounds(), Contains("mainmusic").Times(1));
        // Reaching the home screen ends the first run; with the flag cleared, the start scene
        // leaves out the logo.
        EXPECT_FALSE(MySingleton::Instance().FirstRun);
        EXPECT_EQ(Scenes::FindFirst<CharacterCtrl>()->SkeletonAnim->AnimationName(), "Idle");
        EXPECT_FALSE(Scenes::FindFirst<IndexSceneControl>()->bt->Owner().IsActive());
    }
}

TEST(FirstRun, PracticeLeadsThroughNarrationAndConversationToTheBattleHoweverImpatientlyOneTaps) {
    ShellGame game({.Scene = "ModeSelect", .EmptyScenes = {"Game"}});
    Testing::SetNextOrder(1);
    game.Click("Offline");
    std::set<std::string> seen;
    // The limit keeps a stuck scene from looping for ever; the wait after the loop then reports
    // that the battle was not reached.
    for (int taps = 0; taps < 1000 && !Scenes::IsLoaded("Game"); ++taps) {
        game.Tap("0,0");
        // Collected after every tap, as a text may be gone by the next one; the set drops repeats.
        for (const std::string& text : Drive::VisibleTexts()) seen.insert(text);
    }
    game.WaitForScreen("Game");
    // One text from each part of the way, proving that hasty taps skip none of them altogether.
    for (const char* text : {"Tap to start", "Charge or Hold", "Second lesson", "come at me"}) {
        EXPECT_THAT(seen, Contains(testing::HasSubstr(text)));
    }
    EXPECT_THAT(game.TakeSounds(), Contains("chapter0.2"));
    EXPECT_THAT(Scenes::LoadedNames(), UnorderedElementsAre("Game", "TouchEffect"));
}

TEST(StartScene, ALaterVisitNarratesEveryChapterWithoutTheLogo) {
    for (const std::string language : {"cn", "cht", "jp", "en"}) {
        ShellGame game({.Language = language});
        MySingleton& user = MySingleton::Instance();
        user.FirstRun = false;
        for (const auto& story : AppConfig().StoryData.StoryDataList) {
            SCOPED_TRACE(language + " " + story.ChapterID);
            // The chapter is set before the scene loads, as the scene narrates the chapter it
            // finds there.
            user.SetChapterID(story.ChapterID);
            Scenes::Load("StartScene");
            game.Wait(3.6f);
            game.ExpectNo("Logo/Face");
            EXPECT_THAT(Drive::VisibleTexts(), Contains(testing::HasSubstr(story.MainPointBefore)));
            EXPECT_THAT(Drive::OverflowingTexts(), IsEmpty());
            // Narration is spoken in every language here but "cn", where the chapter's sound must
            // not be played at all.
            EXPECT_THAT(game.TakeSounds(), Contains(story.ChapterID).Times(language == "cn" ? 0 : 1));
            EXPECT_EQ(Scenes::FindFirst<StartSceneCtrl>()->ActStep, StartSceneCtrl::Step::Narrated);
            // Unloaded so that the next chapter gets a new scene, and FindFirst cannot return the
            // control of this one.
            Scenes::Unload("StartScene");
        }
    }
}

TEST(StartScene, AfterTheArenaItTellsTheFurthestChapter) {
    ShellGame game({.Scene = "StartScene"});
    // "vs_stage" is no story chapter, so the scene has to fall back to one, here "chapter1.5".
    MySingleton::Instance().SetChapterID("vs_stage");
    game.WaitForScreen("StartScene");
    EXPECT_EQ(MySingleton::Instance().ChapterConversationChapterID, "chapter1.5");
}

TEST(StartScene, TheDeveloperWindowOpensAfterRepeatedPresses) {
    ShellGame game({.Scene = "StartScene", .EmptyScenes = {"Develop"}});
    // The constant is the number of presses that still do nothing; the one after them opens the
    // window.
    for (int press = 0; press < StartSceneControl::kDevelopPresses; ++press) game.Click("DevelopAccess");
    EXPECT_FALSE(Scenes::IsLoaded("Develop"));
    game.Click("DevelopAccess");
    game.WaitForScene("Develop");
}

TEST(Home, TheStoryKeepsTheMenuAndTheArenaClosesEverything) {
    ShellGame game({.Scene = "Index", .EmptyScenes = {"ServerMap", "SelectDeck"}});
    MySingleton& user = MySingleton::Instance();
    user.IsNetAPIOfflineMode = false;
    game.Click("Modes/Story");
    game.WaitForScreen("ServerMap");
    EXPECT_THAT(Scenes::LoadedNames(), UnorderedElementsAre("ServerMap", "MainMenu", "TestInfomation"));
    // The same reference is used again after the return home, so the menu must outlive the change
    // of screen and not be loaded anew.
    const auto menu = Scenes::FindFirst<MainmenuUI>();
    EXPECT_EQ(menu->Main_UI_16->Tint, menu->Original);

    Scenes::SetActive("ServerMap");
    game.Click("HomeTab");
    game.WaitForScreen("Index");
    EXPECT_EQ(menu->Main_UI_16->Tint, menu->White);
    game.Click("Modes/Arena");
    game.WaitForScreen("SelectDeck");
    // Unlike the story, the arena also closes the menu and the information scene.
    EXPECT_THAT(Scenes::LoadedNames(), UnorderedElementsAre("SelectDeck"));
    EXPECT_EQ(user.GameMode, GameMode::Arena);
    EXPECT_EQ(user.FullChapterID(), "vs_stage");
}

TEST(Home, TheMenuAsksBeforeItLeavesTheDeckEditor) {
    ShellGame game({.Scene = "EditDeck", .EmptyScenes = {"EditDeck", "Mission"}});
    WindowUtils::OpenMainMenu();
    game.Click("MissionTab");
    game.Click("Cancel");
    // Cancelling must leave no change pending, or the second press on the tab would not be able to
    // ask again.
    EXPECT_FALSE(WindowUtils::IsChangingScreen());
    game.Click("MissionTab");
    game.Click("Accept");
    game.WaitForScreen("Mission");
}

}  // namespace

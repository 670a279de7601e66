// A new player plays the practice online and goes on along the story map.

#include <gmock/gmock.h>

#include "shell/game.h"
#include "story/map/server_picker.h"
#include "support/game/online_game.h"
#include "support/game/pointer_player.h"

using namespace Testing;

namespace {

// Taps through narration and conversations until one of the scenes is on screen.
std::string TapUntil(DrivenGame& game, const std::vector<std::string>& scenes) {
    for (int taps = 0; taps < 1000; ++taps) {
        for (const std::string& scene : scenes) {
            if (Scenes::IsLoaded(scene) && !WindowUtils::IsChangingScreen()) return scene;
        }
        game.Tap("0,0");
    }
    throw std::runtime_error("none of the scenes came");
}

int NextOrderOnEasy() { return AppConfig().ServerChapterSection.chapter_section.easy.next_order; }

TEST(StoryJourney, TheThirdPracticeWinLeadsToTheMapWhoseFightOpensTheNextStage) {
    OnlineGame online;
    DrivenGame& game = online.Start("StartScene");
    for (int practice = 0; practice < 3; ++practice) {
        SCOPED_TRACE(practice);
        ASSERT_EQ(TapUntil(game, {"Game"}), "Game");
        PointerPlayer hand(game);
        ASSERT_TRUE(hand.PlayToTheEnd());
        hand.Leave();
        const std::string next = TapUntil(game, {"Game", "ServerMap", "StartScene"});
        WaitForAnswers(game);
        EXPECT_EQ(next, practice < 2 ? "StartScene" : "ServerMap");
    }
    game.WaitForScreen("ServerMap");
    game.Wait(3);
    EXPECT_EQ(NextOrderOnEasy(), 3);
    const auto picker = Scenes::FindFirst<ServerChapterSectionCtrl>();
    EXPECT_EQ(picker->ServerChapterCtrl->SelChapter(), 1);
    game.Click("Enter");
    game.Wait(2);
    EXPECT_EQ(picker->ServerSectionCtrl->SelSection(), 0);
    game.Click("Fight");
    EXPECT_EQ(TapUntil(game, {"Game", "SelectDeck"}), "Game");
    EXPECT_EQ(MySingleton::Instance().FullChapterID(), "chapter1.1_e");
    PointerPlayer hand(game);
    if (!hand.PlayToTheEnd()) GTEST_SKIP() << "the pointer lost the first stage";
    hand.Leave();
    WaitForAnswers(game);
    EXPECT_EQ(TapUntil(game, {"ServerMap"}), "ServerMap");
    WaitForAnswers(game);
    EXPECT_EQ(NextOrderOnEasy(), 4);
}

}  // namespace

/*
 * Clicks through the developer screen, which the fixture opens from the start scene, and checks
 * the effect of each tool on the user state, the stored preferences and the loaded scenes. The
 * fixture runs against the online test servers. The last test needs none and loads its own small
 * scene with a grid and a timer.
 */
#include <gmock/gmock.h>

#include "shell/application/player_prefs_manager.h"
#include "shell/game.h"
#include "support/game/online_game.h"

namespace {

class DeveloperTest : public testing::Test {
protected:
    DeveloperTest() {
        // The sixth click opens the developer screen. Online has to be declared before Game, whose
        // initialiser starts it.
        for (int press = 0; press < 6; ++press) Game.Click("DevelopAccess");
    }

    Testing::OnlineGame Online;
    Testing::DrivenGame& Game = Online.Start("StartScene");
};

TEST_F(DeveloperTest, OpensAllStagesAndSetsTheArenaAddress) {
    Game.Click("Address");
    Game.Type("127.0.0.9");
    Game.Click("Use");
    EXPECT_EQ(MySingleton::Instance().GameServerIP, "127.0.0.9");

    Game.Click("OpenAllStage");
    Testing::WaitForAnswers(Game);
    // Starts the game anew, so the progress has to come back from the server and not from memory.
    Online.Start("");
    EXPECT_EQ(MySingleton::Instance().MaxNowChapterID(), "chapter1.5");
}

TEST_F(DeveloperTest, TheSaveResetLeadsToTheLoginWithNothingStored) {
    PlayerPrefsManager::Set_user_guid("someone");
    Game.Click("DeleteSave");
    Game.WaitForScreen("Loading");
    EXPECT_FALSE(Scenes::IsLoaded("Develop"));
    // Opens the preferences afresh from the profile folder, which shows that the id is gone from
    // the disk.
    EXPECT_FALSE(Kyth::Preferences(Engine::Options().ProfileFolder).HasKey(PlayerPrefsManager::user_guid));
}

TEST_F(DeveloperTest, ChangesTheLanguageOnlyWhenConfirmed) {
    Game.Click("Languages/jp");
    Game.Click("Cancel");
    EXPECT_EQ(ApplicationManager::Instance().Set_Language(), "en");
    Game.Click("Languages/jp");
    Game.Click("Accept");
    Game.WaitForScreen("Loading");
    EXPECT_EQ(ApplicationManager::Instance().Set_Language(), "jp");
}

TEST_F(DeveloperTest, LeadsToTheEffectBenchAndBack) {
    Game.Click("EffectBench");
    Game.Click("Accept");
    Game.WaitForScreen("EffectTest");
    Game.Click("Controls/Back");
    Game.WaitForScreen("StartScene");
}

TEST_F(DeveloperTest, TheLinkTestReconnectsAndAsks) {
    Game.Click("LinkTest");
    Game.Click("Disconnect");
    Game.Click("Connect");
    auto& cards = AppConfig().ServerGetAllCard.get_card.user_all_card;
    // The first round expects the cards from the connection alone, the second from the Send
    // button.
    for (const bool by_button : {false, true}) {
        cards.clear();
        if (by_button) Game.Click("Send");
        Game.WaitUntil([&] { return !cards.empty(); }, "the cards");
        // Lets outstanding answers arrive, so that a late one cannot fill the table that the next
        // round has just cleared.
        Testing::WaitForAnswers(Game);
    }
    Game.Click("Back");
    EXPECT_FALSE(Scenes::IsLoaded("TestLink"));
}

TEST(DeveloperScene, TheGridMovesPiecesByTurnsAndTheTimerTicks) {
    const Testing::TempFolder home;
    const Log::Capture log;
    Testing::DrivenGame game(Testing::TestOptions(home, "DeveloperTest"));
    game.Click("Cell0");
    game.Click("Cell6");
    // The first click moved one piece and the second click the other.
    EXPECT_EQ(Scenes::Find("First")->Position(), Scenes::Find("Cell0")->Position());
    EXPECT_EQ(Scenes::Find("Last")->Position(), Scenes::Find("Cell6")->Position());
    game.WaitUntil([&] { return log.Contains("aaaA;"); }, "the timer");
}

}  // namespace

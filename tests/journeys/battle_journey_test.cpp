/*
 * Plays battles through the game's own screen against a server held in the same process, and
 * checks the one against the other. A BattleGame opens a stage and its Hand makes the player's
 * moves; the hooks on Hand are set before PlayToTheEnd, so that the screen checks and the rival's
 * moves happen during play. Results are then read from the server, the screen and the shared
 * singletons. Other tests cover a refused deck, the second seat, a match left midway, a lesson
 * reported online and random input.
 */
#include <gtest/gtest.h>

#include "battle_client/local_single_connect_singleton.h"
#include "battle_server/server_manager.h"
#include "shell/game.h"
#include "support/game/battle_game.h"
#include "support/game/online_game.h"
#include "support/rules/random_player.h"
#include "support/rules/shipped_tables.h"

namespace {

using namespace MessageProtocol;
using Testing::BattleGame;

// A failed ASSERT_EQ returns from this helper alone, so the battle that called it plays on and may
// report further turns.
void ExpectScreenToMatchServer() {
    ASSERT_EQ(BattleGame::ShownState(), BattleGame::ServerState()) << "in turn " << BattleGame::Local().TurnNum;
}

// Evaluated when the parameterized tests are registered, before a test body runs, so it can rely
// on nothing that a game sets up.
std::vector<std::string> StoryStages() {
    std::vector<std::string> ids;
    for (const auto& stage : Testing::ShippedTables()->StageCollection.StageList) {
        if (stage.ID.starts_with("chapter")) ids.push_back(stage.ID);
    }
    return ids;
}

class StageJourney : public testing::TestWithParam<std::string> {};

TEST_P(StageJourney, IsPlayedToItsEndByPointer) {
    const std::string stage = GetParam();
    const bool is_practice = stage.starts_with("chapter0");
    BattleGame game(stage);
    // Spreads the stages over decks "0" to "3" by the character before the two-character suffix:
    // "chapter1.5_e" gives '5', code 53, and 53 % 4 picks deck "1".
    MySingleton::Instance().UserSelectDeck = std::to_string(stage[stage.size() - 3] % 4);
    game.Hand.Redraws = stage.ends_with("_h");
    game.Hand.BeforeMove = ExpectScreenToMatchServer;

    const bool won = game.Hand.PlayToTheEnd();
    EXPECT_EQ(game.Server().StageContent.ID, stage);
    EXPECT_EQ(won, game.Server().PlayerAt(0).Life() > 0);
    // A practice stage, chapter0, has to be won; elsewhere a defeat is a valid end, as long as
    // screen and server agree on it.
    EXPECT_TRUE(won || !is_practice);
    game.Expect(won ? "\"Victory\"" : "\"Defeat\"");

    game.Hand.Leave();
    game.WaitForScreen(won ? "ChapterConversation" : "ServerMap");
    EXPECT_EQ(MySingleton::Instance().AfterGame, won);
    EXPECT_FALSE(Engine::Host().KeepAwake);
}

// Test names may hold only letters, digits and underscores, so "chapter1.5_e" is listed as
// "chapter1_5_e".
INSTANTIATE_TEST_SUITE_P(Shipped, StageJourney, testing::ValuesIn(StoryStages()),
                         [](const auto& stage) { return Kyth::ReplaceAll(stage.param, ".", "_"); });

TEST(BattleJourney, OfflineAnUnknownDeckIsRefusedAndLeadsBackToTheChoice) {
    BattleGame game("chapter1.5_e");
    MySingleton::Instance().UserSelectDeck = "no such deck";
    game.WaitFor('"' + UiText("Warring_Message_23") + '"');
    EXPECT_FALSE(LocalSingleConnectSingleton::Instance().IsRegistered());
    game.Click("Alert/Frame/Accept");
    game.WaitForScreen("SelectDeck");
    // The wait gives a second alert time to appear: one refusal must be told once.
    game.Wait(3);
    game.ExpectNo("Alert/Frame/Accept");
}

TEST(BattleJourney, IsPlayedFromTheSecondSeat) {
    BattleGame game("chapter1.5_n");
    // The server is replaced below, so the scene must have begun first.
    game.WaitUntil([] { return Scenes::ActiveName() == "Game" && Engine::Host().KeepAwake; }, "the scene's start");

    // A rival takes the first seat of the server that the player is about to register with.
    const Kyth::Guid rival_id = Kyth::Guid::New();
    Testing::RandomPlayer rival(BattleConfig().SkillCollection, 7);
    KythServer::ServerEnvironment environment = game.Server().Environment;
    // Messages are routed by player: the rival's go straight to its object, the rest take the
    // usual way to the client. This is set before the new server is built from the environment.
    environment.Deliver = [&](Kyth::Guid player, const ClientMessage& message) {
        player == rival_id ? rival.Receive(message) : LocalSingleConnectSingleton::ReceiveFromServer(message);
    };
    LocalSingleConnectSingleton::Instance().Server = std::make_shared<KythServer::ServerManager>(environment);
    game.Server().OnCallServerStart();
    game.Server().InvokeMethod(
        rival_id, OnRegisterPlayerInfo{.IsHuman = true, .FullStageID = "chapter1.5_n", .SelectDeckID = "2"});

    // The rival has no loop of its own; it acts when the hand, waiting for its turn, polls it
    // here.
    game.Hand.WhileWaiting = [&] {
        if (const auto operation = rival.NextOperation()) game.Server().InvokeMethod(rival_id, *operation);
    };
    game.Hand.BeforeMove = ExpectScreenToMatchServer;
    const bool won = game.Hand.PlayToTheEnd();
    EXPECT_EQ(game.Local().playerIndex, 1);
    // Winner holds a seat: 1 is the player's, 0 the rival's.
    EXPECT_EQ(rival.Winner(), won ? 1 : 0);
}

TEST(BattleJourney, AMatchThatIsLeftMidwayLeavesNothingToTheNext) {
    BattleGame game("chapter1.2_e");
    std::vector<int> objects;
    std::vector<Kyth::Guid> connections;
    for (int match = 0; match < 2; ++match) {
        ASSERT_TRUE(game.Hand.WaitForMove());
        ExpectScreenToMatchServer();
        // A turn count carried over from the match before would show here on the second pass.
        EXPECT_LE(game.Local().TurnNum, 2);
        connections.push_back(LocalSingleConnectSingleton::Instance().Guid);
        game.Hand.PlaySomething();
        game.Hand.WaitForMove();
        game.Hand.EndTurn();

        game.Click("Retreat");
        game.Click("\"" + UiText("Button_UI_01") + "\"");
        game.WaitForScreen("ServerMap");
        game.Wait(3);
        objects.push_back(Testing::CountObjects());
        // Enters the next match from the map, without restarting the game, so leftovers of the
        // first would still be there.
        WindowUtils::ChangeScreen("Game");
    }
    EXPECT_NE(connections[0], connections[1]);
    EXPECT_EQ(objects[0], objects[1]);
}

TEST(BattleJourney, AWonLessonIsReportedWhenOnline) {
    Testing::OnlineGame online;
    Testing::DrivenGame& game = online.Start("Game");
    ASSERT_TRUE(Testing::PointerPlayer(game).PlayToTheEnd());
    // The report must be answered before the second start, which shows the chapter that follows
    // the lesson.
    Testing::WaitForAnswers(game);
    online.Start("");
    EXPECT_EQ(MySingleton::Instance().ChapterID(), "chapter0.2");
}

TEST(BattleJourney, SurvivesAMonkey) {
    BattleGame game("chapter1.3_n");
    game.Hand.WaitForMove();
    game.Monkey(150);
}

}  // namespace

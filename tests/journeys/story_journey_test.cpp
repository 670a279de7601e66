// A new player plays the practice online and goes on along the story map.

#include <gmock/gmock.h>

#include "battle_board/cards/card_main_data.h"
#include "battle_client/local_single_connect_singleton.h"
#include "battle_server/server_manager.h"
#include "data/api/websocket_messages.h"
#include "shell/game.h"
#include "story/map/server_picker.h"
#include "story/missions/mission_rows.h"
#include "support/game/card_screens.h"
#include "support/game/online_game.h"
#include "support/game/pointer_player.h"
#include "support/standin/socket_api.h"

using namespace Testing;

namespace {

// Reads the shared section data afresh on each call, so wait for the server's answers before
// comparing the result.
int NextOrderOnEasy() { return AppConfig().ServerChapterSection.chapter_section.easy.next_order; }

const std::vector<JsonCollection::GetMyDeckClass>& ServerDecks() {
    return AppConfig().ServerGetMyDeckArray.get_my_deck_Array.my_deck_list;
}

// Chooses the deck in "SelectDeck", and checks in the match that follows that the server dealt it, hero and all.
void ExpectTheChosenDeckDealt(DrivenGame& game, const JsonCollection::GetMyDeckClass& chosen) {
    // The assertions in here return only from this function. Callers wrap it in
    // ASSERT_NO_FATAL_FAILURE, or the test would go on without a match.
    ChooseDeck(game, chosen.deck_id);
    ASSERT_EQ(TapUntil(game, {"Game"}), "Game");
    EXPECT_EQ(MySingleton::Instance().UserSelectDeck, chosen.deck_id);

    // The server's lists are read only once the local player may move, because by then the opening
    // hand has left the deck.
    ASSERT_TRUE(PointerPlayer(game).WaitForMove());
    const KythServer::ServerManager& server = *LocalSingleConnectSingleton::Instance().Server;
    const auto& player = server.PlayerAt(PointerPlayer::Local()->playerIndex);
    // Drawn cards are no longer in the deck, so deck and hand are added together. A multiset keeps
    // the copies: a card held twice, with one copy drawn, counts one here and one from the hand.
    // The hand holds unique ids, which the server turns into card ids.
    std::multiset<std::string> dealt(player.Deck.begin(), player.Deck.end());
    for (const Kyth::Guid card : player.UniqueCardInHand) dealt.insert(server.GetUniqueCardInAllCard(card).CardId);
    EXPECT_EQ(dealt, CardsOf(chosen));
    EXPECT_EQ(player.ChooseHero, chosen.hero_id);
    ASSERT_FALSE(PointerPlayer::Local()->handCards.empty());
    // On the client only membership is checked, since the hand is just part of the deck. The loop
    // would pass on an empty hand, hence the assertion before it.
    for (const auto& card : PointerPlayer::Local()->handCards) EXPECT_TRUE(CardsOf(chosen).contains(card->TheCard.Id));
}

TEST(StoryJourney, TheThirdPracticeWinLeadsToTheMapWhoseFightOpensTheNextStage) {
    OnlineGame online;
    DrivenGame& game = online.Start("StartScene");
    for (int practice = 0; practice < 3; ++practice) {
        SCOPED_TRACE(practice);
        ASSERT_EQ(TapUntil(game, {"Game"}), "Game");
        PointerPlayer hand(game);
        ASSERT_TRUE(hand.PlayToTheEnd());
        hand.Leave();
        // "Game" is among the targets so that a jump straight into another match stops the tapping
        // and shows up as a wrong name in the check below.
        const std::string next = TapUntil(game, {"Game", "ServerMap", "StartScene"});
        WaitForAnswers(game);
        EXPECT_EQ(next, practice < 2 ? "StartScene" : "ServerMap");
    }
    game.WaitForScreen("ServerMap");
    game.Wait(3);
    // Three practice wins have brought the order to 3. Winning the stage fought below must move it
    // to 4.
    EXPECT_EQ(NextOrderOnEasy(), 3);
    const auto picker = Scenes::FindFirst<ServerChapterSectionCtrl>();
    EXPECT_EQ(picker->ServerChapterCtrl->SelChapter(), 1);
    game.Click("Enter");
    game.Wait(2);
    EXPECT_EQ(picker->ServerSectionCtrl->SelSection(), 0);
    game.Click("Fight");
    game.WaitForScreen("SelectDeck");
    EXPECT_EQ(MySingleton::Instance().FullChapterID(), "chapter1.1_e");
    // The second starter deck, not the one that the stage would deal.
    ASSERT_GE(ServerDecks().size(), 2u);
    // A copy, because the list belongs to the shared configuration and the deck is still compared
    // after the match has begun.
    const JsonCollection::GetMyDeckClass chosen = ServerDecks()[1];
    const std::string fixed = BattleConfig().StageCollection.Find("chapter1.1_e")->P1DeckID;
    // If both decks had the same hero, the hero check could not tell the chosen deck from the one
    // fixed for the stage.
    ASSERT_NE(chosen.hero_id, BattleConfig().LoadGameDefaultDeck(fixed)->DeckHeroId);
    ASSERT_NO_FATAL_FAILURE(ExpectTheChosenDeckDealt(game, chosen));
    PointerPlayer hand(game);
    // The pointer player can lose this match. The checks below hold only after a win, so a loss
    // skips the rest and does not fail the test.
    if (!hand.PlayToTheEnd()) GTEST_SKIP() << "the pointer lost the first stage";
    hand.Leave();
    WaitForAnswers(game);
    EXPECT_EQ(TapUntil(game, {"ServerMap"}), "ServerMap");
    WaitForAnswers(game);
    EXPECT_EQ(NextOrderOnEasy(), 4);
}

// The counts of every mission and achievement as the server holds them.
int ServerCounts(const OnlineGame& online) {
    // Asks over a socket of its own with the account's token, so the sum does not depend on what
    // the game client has loaded or shows.
    SocketApi socket(online.Servers.Settings(), online.Account.Token);
    int sum = 0;
    for (const char* api : {"Mission.GetMission", "Mission.GetAchievement"}) {
        const auto answer = Kyth::FromJsonValue<WebSocketMessageProtocol::GetMissionResponse>(socket.Ask(api));
        for (const auto& mission : answer.data.list) sum += mission.rate_now;
    }
    return sum;
}

// From the start scene, through the home screen and the map, to the deck choice of the next stage.
void GoToTheNextStagesDeckChoice(DrivenGame& game) {
    // TapUntil gets past the start scene. The assertion leaves only this helper, so callers check
    // for fatal failures themselves.
    ASSERT_EQ(TapUntil(game, {"Index"}), "Index");
    game.Click("Modes/Story");
    game.WaitForScreen("ServerMap");
    game.Wait(3);
    game.Click("Enter");
    game.Wait(2);
    game.Click("Fight");
    game.WaitForScreen("SelectDeck");
}

TEST(StoryJourney, TheDeckChosenForAStageIsDealtAndPlayingItRaisesTheMissions) {
    OnlineGame online;
    online.Servers.PassStages(online.Account, 7);  // the next is the last of chapter 1, where the player brings a deck
    // The zero here is what lets the later check for more than zero prove that the match raised
    // the counts.
    EXPECT_EQ(ServerCounts(online), 0);
    DrivenGame& game = online.Start("StartScene");
    ASSERT_NO_FATAL_FAILURE(GoToTheNextStagesDeckChoice(game));
    EXPECT_EQ(MySingleton::Instance().FullChapterID(), "chapter1.5_e");
    ASSERT_GE(ServerDecks().size(), 2u);
    ASSERT_NO_FATAL_FAILURE(ExpectTheChosenDeckDealt(game, ServerDecks()[1]));  // the first shares no card with it

    PointerPlayer hand(game);
    // The result is ignored on purpose: the checks below ask only that the counts rose and that
    // the screen agrees with the server.
    hand.PlayToTheEnd();
    hand.Leave();
    EXPECT_EQ(TapUntil(game, {"ServerMap"}), "ServerMap");
    WaitForAnswers(game);
    const int counts = ServerCounts(online);
    EXPECT_GT(counts, 0);
    game.Click("MissionTab");
    game.WaitForScreen("Mission");
    WaitForAnswers(game);
    int shown = 0;
    // A row whose inData is inactive adds 0, so its leftover MissionData cannot distort the sum.
    for (const auto& row : Scenes::FindAll<AchieveCtrl>())
        shown += row->inData->IsActive() ? row->MissionData.rate_now : 0;
    game.Click("AchievementsTab");
    WaitForAnswers(game);
    game.Wait(0.5f);
    // Adds the achievements to the missions summed above, as ServerCounts does with its two
    // requests. A mission row still active on this tab would be counted twice and break the
    // equality.
    for (const auto& row : Scenes::FindAll<AchieveCtrl>())
        shown += row->inData->IsActive() ? row->MissionData.rate_now : 0;
    EXPECT_EQ(shown, counts);
}

// The skip button keeps the stored deck id, which the server answers with the first full deck: there is none.
TEST(StoryJourney, WithoutAFullDeckTheMatchDoesNotStartAndThePlayerGoesBackToTheChoice) {
    OnlineGame online;
    online.Servers.PassStages(online.Account, 3);
    online.Servers.CutEveryDeckToOneCard(online.Account);
    const Log::Capture log;
    DrivenGame& game = online.Start("StartScene");
    ASSERT_NO_FATAL_FAILURE(GoToTheNextStagesDeckChoice(game));
    game.Click("Skip");
    // The game scene opens even though no match can start. The refusal appears there as an alert,
    // and the connection stays unregistered.
    ASSERT_EQ(TapUntil(game, {"Game"}), "Game");

    game.WaitFor('"' + UiText("Warring_Message_23") + '"');
    EXPECT_TRUE(log.Contains("APIGetMyDeckResponse 失敗: The account has no full deck."));
    EXPECT_FALSE(LocalSingleConnectSingleton::Instance().IsRegistered());
    game.Click("Alert/Frame/Accept");
    game.WaitForScreen("SelectDeck");
    // Leaves time for a second alert or a late match scene to appear, so that the two checks below
    // mean something.
    game.Wait(3);
    game.ExpectNo("Alert/Frame/Accept");
    EXPECT_FALSE(Scenes::IsLoaded("Game"));
    game.Click("Back");
    game.WaitForScreen("ServerMap");
}

}  // namespace

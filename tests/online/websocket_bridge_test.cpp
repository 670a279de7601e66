/*
 * Drives WebSocketBridge through a running game and checks what its answers do to the config
 * tables, the user's gold, the pending requests, the alerts and the callbacks. Some tests talk to
 * the test server of OnlineGame and let Settle or WaitUntil pass the time. Others call
 * ConnectToSilence first and then feed replies by hand through Answer, so that they choose the
 * result code and the moment. Callbacks leave their mark in notes_, whose text therefore shows
 * which of them ran and in what order.
 */
#include "online/websocket_bridge.h"

#include <gmock/gmock.h>

#include "online/common.h"
#include "online/socket/pending_requests.h"
#include "shell/game.h"
#include "support/game/online_game.h"

namespace {

using Bridge = WebSocketBridge;
using Kyth::JsonObject;

// Returns the live dictionary by reference, so each call sees the requests that wait at that
// moment, keyed by their package id.
const auto& Pending() { return WebsocketWaitLoadingDialogSingleton::Instance().WebsocketSendEventDictionary; }
std::size_t DeckCount() { return AppConfig().ServerGetMyDeckArray.get_my_deck_Array.my_deck_list.size(); }
int NextOrder() { return AppConfig().ServerChapterSection.chapter_section.easy.next_order; }
int Gold() { return MySingleton::Instance().user_gold(); }

class WebSocketApi : public testing::Test {
protected:
    void Settle() { Testing::WaitForAnswers(game_); }
    void AcceptAlert() { game_.Click("Alert/Frame/Accept"); }
    Action Note(std::string what) {
        return [this, what] { notes_ += what; };
    }

    // Puts a server that never answers in the stand-in's place.
    void ConnectToSilence() {
        // The old servers have to stop first, because the silent one takes over their address.
        online_.Servers.Stop();
        silent_.emplace(online_.Servers.Address());
        silent_->ServeWebSocket(ServerPorts::kWebSocket, [](const auto&) {
            return [](const std::string&) { return StandIn::WebServer::Reply(); };
        });
        Bridge::ToConnect(Note("open"));
        game_.WaitUntil([&] { return notes_ == "open"; }, "the connection");
        Bridge::OnConnectionLost();  // forgets the start-up requests
        // Drops the "open" that the connection callback wrote, so that a test starts with empty
        // notes.
        notes_.clear();
    }

    // Answers the latest request.
    void Answer(const std::string& api, int result, const Kyth::JsonValue& data = nullptr) {
        // The last key is the greatest id, which stands for the latest request. With nothing
        // pending the id is empty, and the message arrives as one that answers no request.
        const std::string pkgid = Pending().empty() ? "" : Pending().rbegin()->first;
        Bridge::OnMessageReceived(Kyth::PrintJson(JsonObject{
            {"api", api}, {"pkgid", pkgid}, {"result", result}, {"result_msg", "the reason"}, {"data", data}}));
    }

    // The order of these members matters: the catalogue, the order, the gold sum and the game are
    // all initialised from online_. log_ comes before game_ so that it captures the start-up
    // traffic too, and silent_ is destroyed before the game and the servers.
    Testing::OnlineGame online_;
    const StandIn::Catalog& catalog_ = online_.Servers.Options.Offer;
    const WebSocketMessageProtocol::BuyCardAskContent order_{catalog_.Packages.at(0).Id, 1};
    const int gold_after_one_purchase_ = catalog_.Starter.Gold - catalog_.Packages.at(0).Price;
    const Log::Capture log_;
    Testing::DrivenGame& game_ = online_.Start("");
    std::optional<StandIn::WebServer> silent_;
    std::string notes_;
};

TEST_F(WebSocketApi, OpeningFillsTheTablesAndLogsNoSecret) {
    const MySingleton& user = MySingleton::Instance();
    EXPECT_FALSE(user.IsNetAPIOfflineMode);
    EXPECT_EQ(Gold(), catalog_.Starter.Gold);
    EXPECT_EQ(user.user_deck_limitCount, catalog_.DeckLimit);
    EXPECT_EQ(DeckCount(), catalog_.Starter.Decks.size());
    EXPECT_EQ(NextOrder(), 0);
    EXPECT_EQ(AppConfig().ServerMissionListArray.data.list.size(), catalog_.Missions.size());
    EXPECT_EQ(AppConfig().ServerAchievementListArray.data.list.size(), catalog_.Achievements.size());
    EXPECT_TRUE(log_.Contains(R"("data": "{}")"));
    // The values are read from this run's user and server settings, so the check follows whatever
    // the start-up handed out.
    for (const std::string& secret : {user.user_token_id, user.user_guid, online_.Servers.Settings().StringA}) {
        EXPECT_FALSE(log_.Contains(secret));
    }
    // Each call of PkgID uses up a number. Eight requests went out at the start, so this call
    // gives an id that ends in 9 and the next one an id that ends in 0.
    EXPECT_THAT(Bridge::PkgID(), testing::MatchesRegex("1[0-9]{17}9"));  // after the eight start-up requests
    EXPECT_THAT(Bridge::PkgID(), testing::EndsWith("0"));
}

TEST_F(WebSocketApi, ActionsRunBeforeOrAfterTheirFollowUps) {
    // The marks are deck counts. The action of SetMyDeckAsk still sees 4, the count after settling
    // is 5, and the action of DeleteMyDeckAsk already sees 4 again, which gives "454".
    const auto note_decks = [this] { notes_ += std::to_string(DeckCount()); };
    ASSERT_EQ(DeckCount(), 4u);
    Bridge::SetMyDeckAsk({.deck_name = "New", .hero_id = "hero_012"}, note_decks);
    Settle();
    note_decks();
    Bridge::DeleteMyDeckAsk({AppConfig().ServerGetMyDeckArray.get_my_deck_Array.my_deck_list.back().deck_id},
                            note_decks);
    Settle();
    EXPECT_EQ(notes_, "454");

    // The action runs while the gold is still the starting sum. It asks again through the same
    // api, so this also checks that finishing the first purchase does not wipe the callbacks of
    // the second.
    Bridge::BuyCardAsk(order_, [this] {
        EXPECT_EQ(Gold(), catalog_.Starter.Gold);
        Bridge::BuyCardAsk({"no such package"}, Note("wrong"), Note(" refused"));  // into the slot that it came from
    });
    AcceptAlert();
    EXPECT_EQ(notes_, "454 refused");
    EXPECT_EQ(Gold(), gold_after_one_purchase_);

    Bridge::SetPassChapterAsk({"chapter0.1", 0, "story", Bridge::GetTimeStamp()});
    game_.WaitUntil([] { return !Bridge::IsStoryProgressPending(); }, "the progress");
    EXPECT_EQ(NextOrder(), 1);
}

TEST_F(WebSocketApi, EachResultCodeHasItsAlertAndAction) {
    ConnectToSilence();
    // The rewards in the answer below are 100 and 50, and the action receives their sum, hence the
    // "150" in the last case.
    const auto reward = [this](int sum) { notes_ += std::to_string(sum); };
    const std::map<std::string, Action> asks = {
        {"Card.SetMyDeck", [&] { Bridge::SetMyDeckAsk({}, Note("yes"), Note("no")); }},
        {"Store.BuyCard", [&] { Bridge::BuyCardAsk({}, Note("yes"), Note("no")); }},
        {"Mission.GetReward", [&] { Bridge::MissionGetRewardAsk({}, reward, Note("no")); }},
        {"Mission.GetRewardAll", [&] { Bridge::MissionGetRewardAllAsk({}, reward, Note("no")); }}};
    // An empty Alert means that no alert may open and that Notes must be there straight after the
    // answer. An empty Notes means that neither action runs, as with result 2 of Card.SetMyDeck.
    const struct {
        std::string Api;
        int Result;
        std::string Alert;
        std::string Notes;
    } cases[] = {{"Card.SetMyDeck", 0, "Card.SetMyDeck api 收到失敗", "no"},
                 {"Card.SetMyDeck", -1, "the reason", "no"},
                 {"Card.SetMyDeck", 99, "输入名称出现违禁字", "no"},
                 {"Card.SetMyDeck", 2, "", ""},
                 {"Store.BuyCard", 2, UiText("Warring_Message_17"), "no"},
                 {"Mission.GetReward", 3, "奖励已领取", "no"},
                 {"Mission.GetRewardAll", 0, "", "no"},
                 {"Mission.GetRewardAll", 2, UiText("Warring_Message_22"), "no"},
                 {"Mission.GetRewardAll", 1, "", "150"}};
    for (const auto& [api, result, alert, notes] : cases) {
        SCOPED_TRACE(api + " " + std::to_string(result));
        notes_.clear();
        asks.at(api)();
        Answer(api, result, Kyth::ParseJson(R"({"rewardlist": [{"reward_amount": 100}, {"reward_amount": 50}]})"));
        ASSERT_EQ(Online::IsAlertOpen(), !alert.empty());
        if (!alert.empty()) {
            game_.WaitFor('"' + alert + '"');
            // With an alert open, the action is held back until the player accepts.
            EXPECT_EQ(notes_, "");
            AcceptAlert();
        }
        EXPECT_EQ(notes_, notes);
    }
}

TEST_F(WebSocketApi, OddAnswersChangeNothingAndLeaveNobodyWaiting) {
    ConnectToSilence();
    Bridge::GetMissionAsk(Note("first"));
    Bridge::GetMissionAsk(Note("second"));
    // Two asks of the same kind take up one pending entry, not two.
    EXPECT_EQ(Pending().size(), 1u);
    Bridge::OnMessageReceived("not JSON");
    // Answer attaches the id of the waiting mission request here, yet a push leaves that request
    // pending.
    Answer("System.Push", 1);
    EXPECT_EQ(Pending().size(), 1u);
    // A string in place of the expected data ends the request without running "first" or "second",
    // which is why the notes hold only "third" below.
    Answer("Mission.GetMission", 1, "does not fit");
    EXPECT_TRUE(Pending().empty());
    Bridge::GetMissionAsk(Note("third"));
    Answer("Mission.GetMission", 1);
    EXPECT_EQ(notes_, "third");

    // Successful answers without data must leave the gold and the deck limit as they were.
    Answer("Process.TitleInfo", 1);
    Answer("Card.GetMyDeckLimit", 1);
    EXPECT_EQ(Gold(), catalog_.Starter.Gold);
    EXPECT_EQ(MySingleton::Instance().user_deck_limitCount, catalog_.DeckLimit);

    Bridge::GetPackageAsk();
    // An unknown api that carries a pending id ends that request, unlike the push above, and
    // raises an alert.
    Answer("No.Such", 1);
    EXPECT_TRUE(Pending().empty());
    game_.WaitFor('"' + UiText("Warring_Message_20") + '"');
}

TEST_F(WebSocketApi, TheSpinnerShowsHalfASecondAfterTheLatestRequest) {
    ConnectToSilence();
    Bridge::GetPackageAsk();
    game_.Wait(0.4f);
    Bridge::GetAchievementAsk();
    // Now 0.8 seconds have passed since the first request but only 0.4 since the second, so the
    // spinner stays hidden. The next 0.2 seconds bring the second to 0.6, past the half second.
    game_.Wait(0.4f);
    EXPECT_TRUE(game_.Sees("PendingRequestCover"));
    EXPECT_FALSE(game_.Sees("Shade/Spinner"));
    game_.Wait(0.2f);
    EXPECT_TRUE(game_.Sees("Shade/Spinner"));
    // Answer uses the latest id, so the achievement request has to be answered before the package
    // request. The cover stays until both are done.
    Answer("Mission.GetAchievement", 1);
    EXPECT_TRUE(game_.Sees("PendingRequestCover"));
    Answer("Store.GetPackage", 1);
    EXPECT_FALSE(game_.Sees("PendingRequestCover"));
}

TEST_F(WebSocketApi, RequestsLostWithTheServerGoOutAfterOneAccept) {
    ConnectToSilence();
    Bridge::BuyCardAsk(order_, Note("bought "));
    Bridge::GetMissionAsk(Note("listed "));
    silent_.reset();
    game_.WaitFor("\"重新连线\"");
    // Lost requests leave the dictionary, but the bridge still keeps them for sending after the
    // reconnection.
    EXPECT_TRUE(Pending().empty());

    AcceptAlert();  // in vain
    game_.WaitFor("\"重新连线\"");
    online_.Servers.Restart();
    Bridge::SetPassChapterAsk({"chapter0.1", 0, "story"}, Note("passed"));
    game_.WaitUntil([] { return Gold() > 0 && Pending().size() == 1; }, "the start-up answers");
    // The connection is back and the start-up answers are in, yet none of the three callbacks may
    // run while the alert is still open.
    EXPECT_EQ(notes_, "");

    AcceptAlert();
    Settle();
    // The list may come with the start-up asks of the reconnection, which take up a waiting mission slot.
    EXPECT_THAT(notes_, testing::AnyOf("bought listed passed", "listed bought passed"));
    // The gold has fallen by one price only, so the kept order went through once and not twice.
    EXPECT_EQ(Gold(), gold_after_one_purchase_);
    EXPECT_EQ(NextOrder(), 1);
    EXPECT_FALSE(Online::IsAlertOpen());
}

TEST_F(WebSocketApi, TheReconnectAlertWaitsBehindAnother) {
    Bridge::ToDisconnect();
    game_.WaitUntil([&] { return log_.Contains("WebSocket OnClosed"); }, "the close");
    // A disconnection that the game asked for raises no alert by itself. The alert comes with the
    // next request that finds no connection.
    EXPECT_FALSE(Online::IsAlertOpen());

    Online::Alert("Another", "alert");
    Bridge::BuyCardAsk(order_, Note("bought"));
    AcceptAlert();
    game_.WaitFor("\"重新连线\"");
    AcceptAlert();
    Settle();
    EXPECT_EQ(notes_, "bought");
}

TEST(WebSocketApiOffline, AnAskWithoutATokenOnlyLogs) {
    // Declared before the game so that the folder outlives it.
    const Testing::TempFolder home;
    Testing::DrivenGame game(Testing::TestOptions(home, ""));
    Bridge::SetPassChapterAsk({"chapter0.1", 0, "story"});
    Bridge::GetMissionAsk();
    Bridge::ToConnect();
    game.Wait(1);
    EXPECT_TRUE(Pending().empty());
    EXPECT_FALSE(Online::IsAlertOpen());
}

}  // namespace

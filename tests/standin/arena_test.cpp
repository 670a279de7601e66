/*
 * Plays matches through a local arena with real clients, and tests the referee's rules directly.
 * The arena tests register clients one after another, let them play until a condition holds, and
 * compare the messages received with the counters stored for the accounts. Some add bad
 * registrations, repeated operations or an early departure to see that a match is still played and
 * credited correctly. The referee test needs no network: it feeds in messages to the players and
 * asks which operations would be let through.
 */
#include <gmock/gmock.h>

#include "core/log.h"
#include "data/api/websocket_messages.h"
#include "standin/arena/referee.h"
#include "support/standin/arena_client.h"
#include "support/standin/local_servers.h"
#include "support/standin/socket_api.h"

namespace {

using namespace MessageProtocol;
using Sent = OperationToClient;
using Testing::ArenaClient;
using Testing::TestAccount;
using Testing::WaitUntil;

// The clients are declared last, so they are destroyed before the servers they talk to.
class Arena : public testing::Test {
protected:
    // Returns once the arena has taken the registration, so that the order of arrival is certain.
    ArenaClient& Join(const TestAccount& account, const std::string& deck_id = "0") {
        ArenaClient& client = clients_.emplace_back(servers_.Options.Home, clients_.size());
        client.Register(account.Token, deck_id);
        // The probe registers after the client with a bad token. Once it has been turned away, the
        // client's registration must have been handled already.
        ArenaClient probe(servers_.Options.Home, 0);
        probe.Register("no token");
        EXPECT_TRUE(probe.Peer.WaitFor(Net::PeerStatus::Disconnected));
        return client;
    }

    bool PlayUntil(const std::function<bool()>& done) {
        return WaitUntil([&] {
            // Everyone who ever joined gets a turn, including those who have left.
            for (ArenaClient& client : clients_) client.Play();
            return done();
        });
    }

    int Counter(const TestAccount& account, const std::string& record_id) const {
        return servers_.Counter(account, record_id);
    }

    static constexpr const char* kMatches = "record_049";
    static constexpr const char* kWins = "record_027";

    Testing::LocalServers servers_;
    const TestAccount ann_ = servers_.NewAccount();
    const TestAccount bob_ = servers_.NewAccount();
    // A deque, because Join hands out references that must stay valid when more clients are added;
    // a growing vector would move its elements.
    std::deque<ArenaClient> clients_;
};

TEST_F(Arena, TwoPlayersPlayToTheEndAndAreCreditedOnce) {
    const Kyth::Log::Capture log;
    ArenaClient& ann = Join(ann_);
    ArenaClient& bob = Join(bob_);
    ASSERT_TRUE(PlayUntil([&] { return ann.Player.Winner() && bob.Player.Winner(); }));
    // Seats follow the order of arrival, and the winner is given as a seat number, which the
    // counters below rely on.
    EXPECT_EQ(ann.Player.Seat(), 0);
    EXPECT_EQ(bob.Player.Seat(), 1);
    EXPECT_EQ(ann.Player.Winner(), bob.Player.Winner());

    // The match is over, so neither ann's leaving nor her new registration may reach bob or count
    // again.
    ann.Peer.Link.Disconnect();
    Join(ann_);
    bob.Receive();
    EXPECT_FALSE(bob.IsDisconnected());
    EXPECT_EQ(bob.Count(Sent::OnEnemyDisconnected), 0);

    servers_.Restart();  // waits for the match's last requests
    EXPECT_EQ(Counter(ann_, kMatches), 1);
    EXPECT_EQ(Counter(bob_, kMatches), 1);
    EXPECT_EQ(Counter(ann_, kWins), ann.Player.Winner() == 0 ? 1 : 0);
    EXPECT_EQ(Counter(bob_, kWins), ann.Player.Winner() == 1 ? 1 : 0);
    EXPECT_FALSE(log.Contains(ann_.Token));
}

TEST_F(Arena, LeavingTellsTheOpponentAndAnEarlierLeaverIsNotPaired) {
    // Were this departed registration still waiting, ann's next one would be paired with it and
    // bob would find no opponent.
    Join(ann_).Peer.Link.Disconnect();
    ArenaClient& ann = Join(ann_);
    ArenaClient& bob = Join(bob_);
    // A second turn has started for bob, so ann leaves in the middle of a running match.
    ASSERT_TRUE(PlayUntil([&] { return bob.Count(Sent::OnStartTurn) > 1; }));
    ann.Peer.Link.Disconnect();
    ASSERT_TRUE(PlayUntil([&] { return bob.Count(Sent::OnEnemyDisconnected) == 1; }));
    EXPECT_TRUE(WaitUntil([&] { return Counter(bob_, kMatches) == 1; }));
    EXPECT_FALSE(bob.IsDisconnected());
}

TEST_F(Arena, IntrudersAreClosedAndHarmNoMatch) {
    Testing::SocketApi api(servers_.Settings(), bob_.Token);
    // The server stores a deck of two cards, but the arena must refuse to play it. As the newest
    // deck it is last in the list.
    api.Ask("Card.SetMyDeck",
            Kyth::ToJsonValue(JsonCollection::GetMyDeckClass{"", "Short", "hero_012", "", {{"c_002", 2}}}));
    const auto decks =
        Kyth::FromJsonValue<WebSocketMessageProtocol::GetMyDeckListResponse>(api.Ask("Card.GetMyDeckList"));

    ArenaClient& ann = Join(ann_);
    EXPECT_TRUE(Join(bob_, decks.data.my_deck_list.back().deck_id).Peer.WaitFor(Net::PeerStatus::Disconnected));
    // Ann's token with one of bob's decks.
    EXPECT_TRUE(Join(ann_, decks.data.my_deck_list.front().deck_id).Peer.WaitFor(Net::PeerStatus::Disconnected));
    for (const auto& [code, text] : {std::pair{0, "garbage"}, {0, "[]"}, {1, "{}"}, {5, "{}"}, {200, "{}"}}) {
        ArenaClient intruder(servers_.Options.Home, 0);
        // The raw operation is sent once encryption is established, so the arena is answering its
        // content and not an early packet.
        ASSERT_TRUE(intruder.Peer.WaitFor(Net::PeerStatus::EncryptionEstablished));
        intruder.Peer.Link.SendOperation(static_cast<std::uint8_t>(code), {{0, text}});
        EXPECT_TRUE(intruder.Peer.WaitFor(Net::PeerStatus::Disconnected)) << code << text;
    }

    // Bob's real registration must still find ann waiting. The two messages after it come at the
    // wrong time and may neither end the match nor start another.
    ArenaClient& bob = Join(bob_);
    bob.Send(OnRegisterPlayerDisconnectInfo{});
    bob.Send(OnRegisterPlayerInfo{.tokenID = bob_.Token});
    ASSERT_TRUE(PlayUntil([&] { return ann.Player.Winner() && bob.Player.Winner(); }));
    EXPECT_EQ(ann.Count(Sent::OnStartGame), 1);
}

TEST_F(Arena, ARepeatedStopFightsOnce) {
    ArenaClient& ann = Join(ann_);
    ArenaClient& bob = Join(bob_);
    ASSERT_TRUE(WaitUntil([&] {
        for (ArenaClient* client : {&ann, &bob}) {
            client->Receive();
            const auto operation = client->Player.NextOperation();
            // Sends nothing when there is no operation, a stop three times and anything else once.
            // If the repeats counted, more turns would end than start.
            const int times = !operation ? 0 : operation->As<OnStopTurnInfo>() ? 3 : 1;
            for (int i = 0; i < times; ++i) client->Send(*operation);
        }
        return ann.Player.Winner().has_value();
    }));
    EXPECT_LE(ann.Count(Sent::OnEndTurn), ann.Count(Sent::OnStartTurn));
}

TEST(Referee, AdmitsAnOperationOnlyInItsPhaseAndOnAnOfferedTarget) {
    StandIn::Referee referee;
    const Kyth::Guid card = Kyth::Guid::New();
    const std::vector<ServerMessage> all = {OnRegisterPlayerInfo{},
                                            OnRegisterPlayerDisconnectInfo{},
                                            OnCheckStartGameDrawCardInfo{},
                                            OnPlayCardInfo{card},
                                            OnStopTurnInfo{},
                                            OnBattleTurnEndInfo{}};
    // Joins the names of the admitted operations, so one comparison also shows that the others
    // were refused.
    const auto admitted = [&](int seat) {
        std::string names;
        for (const ServerMessage& operation : all) names += referee.Admit(seat, operation) ? operation.Name() : "";
        return names;
    };
    EXPECT_EQ(admitted(0), "");
    referee.Observe(0, OnStartGameDrawCardInfo{.IsRedraw = 1});
    EXPECT_EQ(admitted(1), "OnCheckStartGameDrawCard");
    // The 1 names the player whose turn it is; seat 0 is merely the receiver of the message.
    referee.Observe(0, OnPlayCardToClientInfo{1});
    EXPECT_EQ(admitted(0), "");
    EXPECT_EQ(admitted(1), "OnPlayCardOnStopTurn");

    // Offers the card with 12 as its target, and the skill with no target at all.
    referee.Observe(1, OnHowUseCardInfo{.CardUniqueId = card, .AssignType = 1, .FieldAssignResult = std::vector{12}});
    referee.Observe(1, OnHowUseCardInfo{.UseType = 1, .SkillId = "skill", .AssignType = 3});
    // A play on a target that wasn't offered is still admitted, but comes back as an
    // OnPlayCardInfo with an empty id. The hero effect is turned into one as well, which is why
    // the cast holds for it.
    const auto played = [&](const ServerMessage& play) {
        return referee.Admit(1, play)->As<OnPlayCardInfo>()->CardNetId;
    };
    EXPECT_EQ(played(OnPlayCardInfo{.CardNetId = card, .MapIndex = 12}), card);
    EXPECT_TRUE(played(OnPlayCardInfo{.CardNetId = card, .MapIndex = 0}).IsEmpty());
    EXPECT_TRUE(played(OnPlayHeroEffectInfo{"skill"}).IsEmpty());

    const Kyth::Guid own = Kyth::Guid::New();
    referee.Observe(1, OnUpdateBoardInfo{.PlayerOnBoardCards = {own}});
    // The creature that isn't on the player's board is dropped along with its status. The
    // remaining one was sent with 7 but comes back with 1, so the status isn't simply passed on.
    const auto stop = referee.Admit(1, OnStopTurnInfo{{Kyth::Guid::New(), own}, {1, 7}});
    EXPECT_THAT(stop->As<OnStopTurnInfo>()->CreatureId, testing::ElementsAre(own));
    EXPECT_THAT(stop->As<OnStopTurnInfo>()->CreatureStatus, testing::ElementsAre(1));

    referee.Observe(0, OnBattleTurnActionEndInfo{1});
    // The two lists joined hold one name, so exactly one of the seats may end the battle turn.
    EXPECT_EQ(admitted(0) + admitted(1), "OnBattleTurnEnd");
    referee.Observe(0, OnEndGameInfo{});
    // A turn message after the end of the game must not open play again.
    referee.Observe(0, OnPlayCardToClientInfo{1});
    EXPECT_EQ(admitted(1), "");
}

}  // namespace

/*
 * Plays two whole matches over the arena link, a random player on the game's side against a
 * separate client, and then stops the servers to see the link report the loss. Messages from the
 * link go to the player, whose operations go back through it until there is a winner.
 */
#include <gmock/gmock.h>

#include "online/arena/kyth_link_manager.h"
#include "shell/game.h"
#include "support/game/online_game.h"
#include "support/rules/shipped_tables.h"
#include "support/standin/arena_client.h"

namespace {

using namespace MessageProtocol;

TEST(ArenaLink, CarriesAWholeMatchTwiceAndReportsALoss) {
    Testing::OnlineGame online;
    Testing::DrivenGame& game = online.Start("");
    const Log::Capture log;
    for (const std::uint64_t seed : {1, 2}) {
        Testing::RandomPlayer player(Testing::ShippedTables()->SkillCollection, seed);
        const Ref<KythLinkManager> link = KythLinkManager::Instance();
        link->OnMessage.Add(link, [&](const ClientMessage& message) { player.Receive(message); });
        link->ServerConnect();
        game.WaitUntil([&] { return link->IsConnect; }, "the link");
        link->SendToServer(OnRegisterPlayerInfo{.SelectDeckID = "0", .tokenID = online.Account.Token});
        link->ReceiveFromServer(static_cast<OperationToClient>(200), "{}");

        Testing::ArenaClient opponent(online.Home.Path(), seed);
        opponent.Register(online.Servers.NewAccount().Token);
        // Each round steps the game, lets the opponent play and sends at most one operation, so
        // neither side waits on a blocked other.
        ASSERT_TRUE(Testing::WaitUntil([&] {
            game.Step();
            opponent.Play();
            if (const auto operation = player.NextOperation()) link->SendToServer(*operation);
            return player.Winner().has_value();
        }));
        // The step lets the destruction take effect, so the next Instance call starts from a new
        // link.
        link->Owner().Destroy();
        game.Step();
    }
    // The token was sent twice while the log was captured, yet it must not appear there.
    EXPECT_FALSE(log.Contains(online.Account.Token));

    KythLinkManager& link = KythLinkManager::Instance();
    link.ServerConnect();
    game.WaitUntil([&] { return link.IsConnect; }, "the link");
    online.Servers.Stop();
    game.WaitUntil([&] { return !link.IsConnect; }, "the loss");
}

}  // namespace

// Random taps, holds and drags from the screens a player meets, offline and online. The fault listener fails a run
// that logs a fault; the long runs are made by hand with kyth-drive's monkey command.

#include <gtest/gtest.h>

#include "support/game/online_game.h"

namespace {

class Monkey : public testing::TestWithParam<const char*> {};

TEST_P(Monkey, PlaysOfflineWithoutAFault) {
    const Testing::TempFolder home;
    Testing::DrivenGame game(Testing::TestOptions(home, GetParam()), 7);
    game.Wait(1);
    game.Monkey(250);
}

TEST_P(Monkey, PlaysOnlineWithoutAFault) {
    Testing::OnlineGame online;
    online.Servers.PassStages(online.Account, 3);
    Testing::DrivenGame& game = online.Start(GetParam());
    game.Monkey(250);
}

INSTANTIATE_TEST_SUITE_P(Screens, Monkey,
                         testing::Values("Index", "ServerMap", "Mission", "CardList", "EditDeck", "StoreScene",
                                         "SelectDeck", "Game"));

}  // namespace

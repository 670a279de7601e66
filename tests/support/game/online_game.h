#pragma once

#include <optional>
#include <string>

#include "support/game/driven_game.h"
#include "support/standin/local_servers.h"

namespace Testing {

// Signs a running game in without the login scene, and waits for the start-up answers.
void SignIn(DrivenGame& game, const TestAccount& account);
// Until no WebSocket request is unanswered.
void WaitForAnswers(DrivenGame& game);

// A home with its stand-in servers and one new account, in which a test may start the game again and again.
// Set the account up first: `online.Servers.PassStages(online.Account, 3)` ends its practice.
class OnlineGame {
public:
    // The game, signed in, on that screen; with an empty name, on none.
    DrivenGame& Start(const std::string& scene, const std::string& language = "en");
    // The game as a player finds it: not yet signed in, and with whatever that profile has stored.
    DrivenGame& Launch(const std::string& scene, const std::string& profile = "default",
                       const std::string& language = "en");

    TempFolder Home;
    LocalServers Servers{Home.Path()};
    TestAccount Account = Servers.NewAccount();

private:
    std::optional<DrivenGame> game_;
};

}  // namespace Testing

#include <gmock/gmock.h>

#include <fmt/format.h>

#include "battle_board/cards/card_main_data.h"
#include "battle_client/player.h"
#include "core/files.h"
#include "data/api/server_settings.h"
#include "shell/game.h"
#include "standin/server_keys.h"
#include "support/game/card_screens.h"
#include "support/game/online_game.h"
#include "support/game/pointer_player.h"
#include "support/standin/arena_client.h"
#include "support/standin/local_servers.h"
#include "support/standin/loopback.h"
#include "support/temp_folder.h"

namespace {

// One player: a profile of its own, steered by a script in a game process of its own.
struct Client {
    std::string Profile;
    std::string Script;
};

struct Result {
    int ExitCode = -1;
    std::string Output;
};

// Runs the clients side by side, as two windows on one machine would, and waits for both.
std::vector<Result> RunSideBySide(const std::filesystem::path& home, const std::vector<Client>& clients) {
    const Testing::TempFolder folder;
    const std::filesystem::path programs = Kyth::ResourceFolder().parent_path() / "bin";
    std::string command;
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const std::filesystem::path script = folder.Path() / fmt::format("{}.drive", i);
        Kyth::ReplaceFile(script, clients[i].Script);
        command += fmt::format(
            "(KYTH_HOME='{}' '{}/kyth-drive' --profile {} --language en --seed {} '{}' >'{}/{}.out' 2>&1; "
            "echo $? >'{}/{}.rc') & ",
            home.string(), programs.string(), clients[i].Profile, i + 1, script.string(), folder.Path().string(), i,
            folder.Path().string(), i);
    }
    command += "wait";
    std::system(command.c_str());

    std::vector<Result> results;
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const auto code = Kyth::ReadFile(folder.Path() / fmt::format("{}.rc", i));
        results.push_back(
            {code ? std::stoi(*code) : -1, Kyth::ReadFile(folder.Path() / fmt::format("{}.out", i)).value_or("")});
    }
    return results;
}

// From the mode select to the home screen, signing in with the remember code on a first visit.
std::string SignIn(const std::optional<std::string>& remember_code) {
    std::string script = "tap Online\nclick Notice/Enter\n";
    if (remember_code) {
        script +=
            "click Privacy/Agree\nclick Terms/Agree\nclick Consent/Confirm\nclick ByCode\n"
            "click CodeEntry/Field\ntype \"" +
            *remember_code + "\"\nclick CodeEntry/Confirm\n";
    }
    // The start scene takes its first tap only once the server has told the progress, which a slow machine may not have
    // heard yet: a few taps make sure, and those after the first land harmlessly at home.
    script += "wait scene StartScene\n";
    for (int tap = 0; tap < 8; ++tap) script += "wait 1\ntap 0,0\n";
    return script + "wait scene Index\n";
}

// Each player sees its own hand face up at the bottom, and the opponent's face down at the top.
const std::string kMeet =
    "click Arena\nclick FirstDeck/DeckChoice\nclick Confirmation/Frame/Accept\nwait scene Game\nclick Keep\n"
    "expect BottomHand/card/Offset/Place/Turn/Side/Face\n"
    "expect no TopHand/card/Offset/Place/Turn/Side/Face\n";
// Leaving takes the player home, and tells the opponent, whom it also takes home.
const std::string kLeave = "click Retreat\nclick Confirmation/Frame/Accept\nwait scene Index\n";
const std::string kStay =
    "wait \"Your opponent has left the battle.\"\nclick Alert/Frame/Accept\nwait scene Index\nexpect no Retreat\n";

TEST(ArenaJourney, TwoPlayersMeetFromTheArenaButtonTwice) {
    const Testing::TempFolder home;
    Testing::LocalServers servers(home.Path());
    const Testing::TestAccount first = servers.NewAccount();
    const Testing::TestAccount second = servers.NewAccount();
    servers.PassStages(first, 3);
    servers.PassStages(second, 3);

    // The first visit signs in with the remember code; the second finds the account stored. Each time another leaves.
    for (const bool first_visit : {true, false}) {
        const auto code = [&](const Testing::TestAccount& account) {
            return first_visit ? std::optional(account.RememberCode) : std::nullopt;
        };
        const Client leaver{"first", SignIn(code(first)) + kMeet + (first_visit ? kLeave : kStay)};
        const Client stayer{"second", SignIn(code(second)) + kMeet + (first_visit ? kStay : kLeave)};
        // The driver fails on any fault too.
        for (const Result& result : RunSideBySide(home.Path(), {leaver, stayer}))
            EXPECT_EQ(result.ExitCode, 0) << result.Output;
    }
}

TEST(ArenaJourney, AMatchFromTheArenaButtonIsPlayedToItsEndAndCountedOnce) {
    Testing::OnlineGame online;
    online.Servers.PassStages(online.Account, 3);
    const Testing::TestAccount rival = online.Servers.NewAccount();
    Testing::DrivenGame& game = online.Start("Index");
    for (const char* target : {"Arena", "FirstDeck/DeckChoice", "Confirmation/Frame/Accept"}) game.Click(target);
    game.WaitForScreen("Game");

    Testing::ArenaClient opponent(online.Home.Path(), 3);
    opponent.Register(rival.Token);
    Testing::PointerPlayer hand(game);
    hand.WhileWaiting = [&] { opponent.Play(); };
    const bool won = hand.PlayToTheEnd();
    game.Expect(won ? "\"Victory\"" : "\"Defeat\"");
    hand.Leave();
    game.WaitForScreen("Index");

    constexpr const char* kMatches = "record_049";
    constexpr const char* kWins = "record_027";
    ASSERT_TRUE(Testing::WaitUntil([&] { return online.Servers.Counter(rival, kMatches) == 1; }));
    EXPECT_EQ(online.Servers.Counter(online.Account, kMatches), 1);
    EXPECT_EQ(online.Servers.Counter(online.Account, kWins), won ? 1 : 0);
    EXPECT_EQ(online.Servers.Counter(rival, kWins), won ? 0 : 1);
}

// Signed in, on the battle screen of the arena, with an opponent on the link if the link could be had.
class ArenaMatch : public testing::Test {
protected:
    ArenaMatch() { online_.Servers.PassStages(online_.Account, 3); }

    Testing::DrivenGame& Enter() {
        Testing::DrivenGame& game = online_.Start("Index");
        for (const char* target : {"Arena", "FirstDeck/DeckChoice", "Confirmation/Frame/Accept"}) game.Click(target);
        game.WaitForScreen("Game");
        return game;
    }

    void UseSettings(const std::function<void(ServerSettings&)>& change) {
        ServerSettings settings = online_.Servers.Settings();
        change(settings);
        settings.Save(online_.Home.Path());
    }

    // With an opponent on the link, until the player may move.
    Testing::PointerPlayer& Meet(Testing::DrivenGame& game, std::uint64_t seed) {
        Testing::ArenaClient& opponent = opponent_.emplace(online_.Home.Path(), seed);
        opponent.Register(rival_.Token);
        Testing::PointerPlayer& hand = hand_.emplace(game);
        hand.WhileWaiting = [&opponent] { opponent.Play(); };
        EXPECT_TRUE(hand.WaitForMove());
        return hand;
    }

    static constexpr const char* kLinkLost = "\"The connection to the battle server was lost.\"";

    void ExpectLostAndHome(Testing::DrivenGame& game) {
        game.WaitFor(kLinkLost);
        game.Click("Alert/Frame/Accept");
        game.WaitForScreen("Index");
    }

    Testing::OnlineGame online_;
    const Testing::TestAccount rival_ = online_.Servers.NewAccount();
    std::optional<Testing::ArenaClient> opponent_;
    std::optional<Testing::PointerPlayer> hand_;
};

TEST_F(ArenaMatch, ARefusedConnectionShowsTheAlertAndLeadsHome) {
    UseSettings([](ServerSettings& settings) { settings.GameServerIP = "127.0.0.254"; });
    ExpectLostAndHome(Enter());
}

TEST_F(ArenaMatch, AWrongCertificateShowsTheAlertAndLeadsHome) {
    const Testing::TempFolder elsewhere;
    const StandIn::ServerKeys other_keys(elsewhere.Path(), online_.Servers.Address());
    UseSettings([&](ServerSettings& settings) { settings.ArenaCertificate = other_keys.ArenaCertificateFile(); });
    ExpectLostAndHome(Enter());
}

TEST_F(ArenaMatch, AKilledServerShowsTheAlertAndLeadsHome) {
    Testing::DrivenGame& game = Enter();
    Meet(game, 4);
    online_.Servers.Stop();
    // The API's connection dies too, and its alert may come first: the player accepts whatever is asked.
    game.WaitUntil(
        [&] {
            if (game.Sees(kLinkLost)) return true;
            if (game.Sees("Alert/Frame/Accept")) game.Tap("Alert/Frame/Accept");
            return false;
        },
        "the arena's alert");
    ExpectLostAndHome(game);
}

// The skip button keeps the stored deck id, which the arena does not take without a full deck: it closes the link.
TEST_F(ArenaMatch, WithoutAFullDeckTheRefusedRegistrationLeadsBackToTheChoice) {
    online_.Servers.CutEveryDeckToOneCard(online_.Account);
    Testing::DrivenGame& game = online_.Start("Index");
    game.Click("Arena");
    game.WaitForScreen("SelectDeck");
    game.Click("Skip");
    game.WaitForScreen("Game");
    game.WaitFor('"' + UiText("Warring_Message_24") + '"');
    game.Expect('"' + UiText("Box_UI_03") + '"');
    game.Click("Alert/Frame/Accept");
    game.WaitForScreen("SelectDeck");
    game.Wait(3);
    game.ExpectNo("Alert/Frame/Accept");
    game.Click("Back");
    game.WaitForScreen("Index");
}

TEST_F(ArenaMatch, TheDeckChosenBeforeTheMatchIsDealt) {
    Testing::DrivenGame& game = online_.Start("Index");
    const auto& decks = AppConfig().ServerGetMyDeckArray.get_my_deck_Array.my_deck_list;
    ASSERT_GE(decks.size(), 2u);
    const JsonCollection::GetMyDeckClass chosen = decks[1];  // the first shares no card with it
    game.Click("Arena");
    game.WaitForScreen("SelectDeck");
    Testing::ChooseDeck(game, chosen.deck_id);
    game.WaitForScreen("Game");
    Meet(game, 6);
    const auto& player = *Testing::PointerPlayer::Local();
    ASSERT_FALSE(player.handCards.empty());
    const auto cards = Testing::CardsOf(chosen);
    for (const auto& card : player.handCards) EXPECT_TRUE(cards.contains(card->TheCard.Id)) << card->TheCard.Id;
    const auto* hero = BattleConfig().HeroCollection.Find(chosen.hero_id);
    ASSERT_TRUE(hero);
    EXPECT_EQ(player.skillID, hero->SpSkillID);
}

TEST_F(ArenaMatch, TheTurnTimerEndsAnIdleTurn) {
    Testing::DrivenGame& game = Enter();
    Testing::PointerPlayer& hand = Meet(game, 5);

    const auto is_my_turn = [] { return Testing::PointerPlayer::Local()->IsActivePlayer; };
    game.Wait(50);
    EXPECT_TRUE(is_my_turn());
    game.WaitUntil([&] { return !is_my_turn(); }, "the end of the idle turn", 15);
    EXPECT_TRUE(hand.WaitForMove()) << "the opponent's turn came and went";
}

}  // namespace

// A new player's whole road, as the README tells it, through the pointer alone: signs up, learns the game, follows
// the story, collects a mission, opens a package, builds a deck of its own, fights in the arena, changes the
// language, and at last plays offline.

#include <gmock/gmock.h>

#include "shell/game.h"
#include "story/home/index_scene.h"
#include "support/game/card_screens.h"
#include "support/game/online_game.h"
#include "support/game/pointer_player.h"
#include "support/standin/arena_client.h"

using namespace Testing;

namespace {

const auto& Decks() { return AppConfig().ServerGetMyDeckArray.get_my_deck_Array.my_deck_list; }

// Plays the match on screen to its end, and leaves it. True when it was won.
bool PlayMatch(DrivenGame& game, const std::function<void()>& while_waiting = {}) {
    TapUntil(game, {"Game"});
    PointerPlayer hand(game);
    hand.WhileWaiting = while_waiting;
    const bool won = hand.PlayToTheEnd();
    game.Expect(won ? "\"Victory\"" : "\"Defeat\"");
    hand.Leave();
    return won;
}

void ClickThrough(DrivenGame& game, std::initializer_list<const char*> buttons, const std::string& screen) {
    for (const char* button : buttons) game.Click(button);
    game.WaitForScreen(screen);
}

TEST(NewPlayer, GoesTheWholeRoad) {
    OnlineGame online;
    DrivenGame* game = &online.Launch("ModeSelect");
    for (const char* target :
         {"Online", "Notice/Enter", "Privacy/Agree", "Terms/Agree", "Consent/Confirm", "AsGuest", "Guest/Confirm"}) {
        game->Click(target);
    }
    game->WaitFor("RememberCode");
    game->Click("SignIn");
    game->WaitForScreen("StartScene");

    // The three lessons, and then the first stage of the map.
    for (int lesson = 0; lesson < 3; ++lesson) {
        ASSERT_TRUE(PlayMatch(*game)) << "lesson " << lesson;
        EXPECT_EQ(TapUntil(*game, {"StartScene", "ServerMap"}), lesson < 2 ? "StartScene" : "ServerMap");
        WaitForAnswers(*game);
    }
    game->Click("Enter");
    ClickThrough(*game, {"Fight"}, "SelectDeck");
    ChooseDeck(*game, Decks().front().deck_id);
    const bool won_the_stage = PlayMatch(*game);
    TapUntil(*game, {"ServerMap"});
    WaitForAnswers(*game);
    EXPECT_EQ(AppConfig().ServerChapterSection.chapter_section.easy.next_order, won_the_stage ? 4 : 3);

    // Four matches have made missions ready: collect them.
    const int gold_before_missions = MySingleton::Instance().user_gold();
    ClickThrough(*game, {"MissionTab"}, "Mission");
    game->Click("Header/CollectAll");
    game->Click("BounsAlertDialogControl/Reward/Accept");
    WaitForAnswers(*game);
    EXPECT_GT(MySingleton::Instance().user_gold(), gold_before_missions);

    // A package from the store.
    const int gold_before_package = MySingleton::Instance().user_gold();
    ClickThrough(*game, {"StoreTab", "\"Traveller\""}, "OpenCardPackage");
    game->Click("Buy");
    EXPECT_EQ(TurnAllCards(*game).size(), 4u);
    WaitForAnswers(*game);
    EXPECT_LT(MySingleton::Instance().user_gold(), gold_before_package);
    ClickThrough(*game, {"OpenCardPackageControl/Back"}, "StoreScene");

    // A deck of its own.
    const std::size_t decks_before = Decks().size();
    ClickThrough(*game, {"CardsTab"}, "DeckBtns");
    ClickThrough(*game, {"MyDecks"}, "ListDeck");
    ClickThrough(*game, {"NewDeck"}, "HeroListDeck");
    ClickThrough(*game, {"Isolde"}, "EditDeck");
    FillDeck(*game);
    ClickAndConfirm(*game, "Save");
    game->WaitForScreen("ListDeck");
    WaitForAnswers(*game);
    ASSERT_EQ(Decks().size(), decks_before + 1);
    const std::string own_deck = Decks().back().deck_id;

    // An arena match with that deck, against a player on the link.
    ClickThrough(*game, {"HomeTab", "Modes/Arena"}, "SelectDeck");
    ChooseDeck(*game, own_deck);
    game->WaitForScreen("Game");
    ArenaClient opponent(online.Home.Path(), 11);
    opponent.Register(online.Servers.NewAccount().Token);
    PlayMatch(*game, [&] { opponent.Play(); });
    game->WaitForScreen("Index");

    // Japanese from the settings, which signs in again.
    game->Click("Settings");
    game->Click("Japanese");
    game->Click("Accept");
    game->WaitForScene("Loading");
    game->Click("Notice/Enter");
    game->WaitForScreen("StartScene");
    EXPECT_EQ(ApplicationManager::Instance().Set_Language(), "jp");

    // And offline, after a restart: every stage open, nothing saved.
    game = &online.Launch("ModeSelect");
    game->Click("Offline");
    EXPECT_EQ(TapUntil(*game, {"Index"}), "Index");
    EXPECT_FALSE(Scenes::FindFirst<IndexSceneControl>()->bt->Owner().IsActive());
}

}  // namespace

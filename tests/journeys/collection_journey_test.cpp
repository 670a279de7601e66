// A signed-in player builds decks and goes shopping.

#include <gmock/gmock.h>

#include "shell/game.h"
#include "support/game/card_screens.h"
#include "support/game/online_game.h"

using namespace Testing;

namespace {

// Reads the configuration at each call, so a wait that calls it again sees the list change.
const auto& Decks() { return AppConfig().ServerGetMyDeckArray.get_my_deck_Array.my_deck_list; }

// Maps card id to the number owned; taken before and after buying, it shows exactly which cards
// were added.
std::map<std::string, int> OwnedCards() {
    std::map<std::string, int> owned;
    for (const auto& entry : AppConfig().ServerGetAllCard.get_card.user_all_card) owned[entry.c_cid] = entry.count;
    return owned;
}

class CollectionJourney : public testing::Test {
protected:
    CollectionJourney() { online.Servers.PassStages(online.Account, 3); }

    static void ClickThrough(DrivenGame& game, const std::string& button, const std::string& screen) {
        game.Click(button);
        game.WaitForScreen(screen);
    }

    // The count is taken before the button is pressed, and the wait lasts until the list is
    // shorter. A caller looping until no deck is left therefore never presses on a stale list.
    static void DeleteFirstDeck(DrivenGame& game) {
        const std::size_t count = Decks().size();
        ClickAndConfirm(game, "Delete");
        game.WaitUntil([&] { return Decks().size() < count; }, "the deck to go");
    }

    OnlineGame online;
};

TEST_F(CollectionJourney, ADeckIsBuiltSavedViewedAndEdited) {
    // Declared outside the block because the cards chosen in the first run are compared with what
    // the second start loads.
    Ids built;
    {
        DrivenGame& game = online.Start("DeckBtns");
        ClickThrough(game, "MyDecks", "ListDeck");
        while (!Decks().empty()) DeleteFirstDeck(game);
        ClickThrough(game, "FirstDeck", "HeroListDeck");
        ClickThrough(game, "Isolde", "EditDeck");
        FillDeck(game);
        built = RowIds();
        game.Click("DeckName");
        game.Type("月");
        ClickAndConfirm(game, "Save");
        game.WaitForScreen("ListDeck");
    }

    DrivenGame& game = online.Start("ListDeck");
    ASSERT_EQ(Decks().size(), 1u);
    // The typed character is added to the default name and does not replace it, and the non-ASCII
    // text must survive saving and loading.
    EXPECT_EQ(TextOf("DeckName"), "NewDeck月");
    EXPECT_EQ(TextOf("Total"), "24");
    ClickThrough(game, "View", "ViewDeck");
    EXPECT_EQ(TileIds().size(), Decks()[0].deck_content.size());
    TapAndWait(game, TileOf(built.front())->Owner());
    game.Click("CloseDetail");
    ClickThrough(game, "ViewDeckControl/EditDeck", "EditDeck");
    EXPECT_EQ(RowIds(), built);

    // Swiping a row down takes one card out, so the deck goes from 24 to 23, which the deck choice
    // then marks as too small.
    Swipe(game, Row(1), kDown);
    ClickAndConfirm(game, "Save");
    game.WaitUntil([] { return Decks().at(0).GetSize() == 23; }, "the smaller deck");
    online.Start("SelectDeck").WaitFor("\"Fewer than 24\"");
}

TEST_F(CollectionJourney, PackagesCostGoldAndFillTheCollection) {
    DrivenGame& game = online.Start("StoreScene");
    auto expected = OwnedCards();
    ClickThrough(game, "\"Traveller\"", "OpenCardPackage");
    game.WaitFor("Buy");
    const Vec2 buy = game.PointOf("Buy");
    // Two taps in quick succession on a point found beforehand must pay once: a package costs 100
    // gold, so 400 is left and not 300.
    for (int tap = 0; tap < 2; ++tap) game.Hold(buy, 0);
    // A card not owned before starts from 0 in the map, so new cards and further copies are
    // counted alike.
    for (const std::string& card_id : TurnAllCards(game)) ++expected[card_id];
    WaitForAnswers(game);
    EXPECT_EQ(MySingleton::Instance().user_gold(), 400);

    // Four more packages use up the 400 gold; the fifth try below is refused and must add no card.
    for (int again = 0; again < 4; ++again) {
        game.Click("BuyAgain");
        for (const std::string& card_id : TurnAllCards(game)) ++expected[card_id];
    }
    game.Click("BuyAgain");
    game.WaitFor("\"" + UiText("Warring_Message_17") + "\"");
    game.Click("AlertDialogControl/Alert/Frame/Accept");
    EXPECT_EQ(OwnedCards(), expected);
    EXPECT_EQ(Kyth::ParseInt(TextOf("Gold/Amount")), 0);

    game.Click("BuyCoins");
    // The pack lifts the gold from 0 to 110, enough for one more package of 100.
    ClickAndConfirm(game, "Pack1");
    game.Click("AlertDialogControl/Alert/Frame/Accept");
    EXPECT_FALSE(Scenes::IsLoaded("BuyCoin"));
    EXPECT_EQ(Kyth::ParseInt(TextOf("Gold/Amount")), 110);
    game.Click("BuyAgain");
    EXPECT_EQ(TurnAllCards(game).size(), 4u);
}

// The purchase screen is opened directly, without a choice in the store, and still charges 100 for
// the package on show.
TEST_F(CollectionJourney, WithNoPackageChosenTheOneShownIsBought) {
    DrivenGame& game = online.Start("OpenCardPackage");
    game.Click("Buy");
    game.WaitUntil([] { return MySingleton::Instance().user_gold() == 400; }, "the payment");
}

TEST(CoinPacks, AnUnreachableServerLeavesTheGoldAndTheWindow) {
    OnlineGame online;
    // Stopped before the launch, so the purchase below gets no answer. The failure must close the
    // waiting dialog but keep the shop window open for another try.
    online.Servers.Stop();
    DrivenGame& game = online.Launch("StoreScene", "default", "cn");
    game.Click("BuyCoins");
    game.Click("Pack5");
    game.WaitFor("\"你確定要花NT900元購買2250金幣嗎?\"");
    game.Click("Confirmation/Frame/Accept");
    game.WaitFor("\"" + UiText("Loading_UI_15") + "\"");
    EXPECT_EQ(MySingleton::Instance().user_gold(), 0);
    EXPECT_TRUE(Scenes::IsLoaded("BuyCoin"));
    EXPECT_FALSE(Scenes::IsLoaded("WaitingDialog"));
}

}  // namespace

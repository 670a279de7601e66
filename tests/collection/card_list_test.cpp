/*
 * Runs the card list and the deck hub in a shell game and checks paging, filters and the detail
 * window. Each test that needs cards writes the owned collection into the configuration first and
 * opens the screen afterwards. It then acts through taps, swipes and clicks, and reads the result
 * from tile ids and labels.
 */
#include <gmock/gmock.h>

#include "support/game/card_screens.h"
#include "support/game/shell_game.h"

using namespace Testing;

namespace {

auto& Collection() { return AppConfig().ServerGetAllCard.get_card.user_all_card; }

// Gives one copy of each of the first cards in the table; at() throws if the table holds fewer
// than count.
void OwnTheFirstCards(int count) {
    Collection().clear();
    for (int i = 0; i < count; ++i) Collection().push_back({AppConfig().CardCollection.CardList.at(i).Id, 1});
}

TEST(CardList, PagesTurnByArrowAndSwipeButNotDuringASlideOrPastTheEnd) {
    ShellGame game;
    OwnTheFirstCards(19);
    Collection().push_back({"not_in_the_table", 1});
    ShowScreen(game, "CardList");
    EXPECT_EQ(TileIds().size(), 9u);

    game.Drag("0,200", "-90,200", 0.05f);  // a quick flick is a click
    game.Click("CloseDetail");

    // The second tap falls into the slide that the first one started and is dropped, so the page
    // is 2 and not 3.
    game.Tap("Next");
    game.Tap("Next");
    game.Wait(1);
    EXPECT_EQ(TextOf("PageNumber"), "2 / 3");
    // Nineteen known cards at nine a page make 9 + 9 + 1, so page 3 is the last: another swipe
    // left or one upwards stays there, and right goes back to 2. The tiles must come to rest at 0
    // each time.
    for (const auto& [direction, page] :
         {std::pair{kLeft, "3 / 3"}, {kLeft, "3 / 3"}, {kUp, "3 / 3"}, {kRight, "2 / 3"}}) {
        Swipe(game, TileOf(TileIds().front())->Owner(), direction);
        EXPECT_EQ(TextOf("PageNumber"), page);
        EXPECT_EQ(Scenes::Find("Tiles")->LocalPosition().x, 0);
    }
    // Page 2 begins with the tenth owned card, index 9.
    EXPECT_EQ(TileIds().front(), Collection()[9].c_cid);
}

TEST(CardList, AWideScreenHoldsMoreTiles) {
    ShellGame game({.Size = {768, 1024}});
    OwnTheFirstCards(12);
    ShowScreen(game, "CardList");
    EXPECT_EQ(TextOf("PageNumber"), "1 / 1");
    EXPECT_EQ(TileIds().size(), 12u);
}

TEST(CardList, FiltersCombine) {
    ShellGame game;
    // A neutral angel of five stars, a neutral beast that is not owned, a Wart dwarf and a neutral giant.
    Collection() = {{"c_001", 1}, {"c_003", 0}, {"c_030", 2}, {"c_005", 1}};
    // A cost of 12 has to be caught by the Cost9 icon, which therefore covers higher costs too.
    KythCore::FindBy(AppConfig().CardCollection.CardList, &KythCore::Card::Id, "c_005")->Cost = 12;
    ShowScreen(game, "CardList");
    EXPECT_EQ(TileIds(), (Ids{"c_001", "c_030", "c_005"}));
    game.Click("AllTab");
    game.Click("Wart");
    EXPECT_EQ(TileIds(), (Ids{"c_001", "c_003", "c_005"}));
    EXPECT_FALSE(TileOf("c_003")->CardNum->IsActive());

    // Toggles carry over from one round to the next. The second click on Cost9 switches it off
    // again, Rarity5 then narrows the angel and the beast to c_001, and Cost0 on top of that
    // leaves nothing.
    const std::pair<Ids, Ids> toggled_and_shown[] = {
        {{"Cost9"}, {"c_005"}},
        {{"Cost9", "Angel", "Beast"}, {"c_001", "c_003"}},
        {{"Rarity5"}, {"c_001"}},
        {{"Cost0"}, {}},
    };
    for (const auto& [toggled, shown] : toggled_and_shown) {
        game.Click("Filter");
        for (const std::string& icon : toggled) game.Click(icon);
        game.Click("ApplyFilter");
        EXPECT_EQ(TileIds(), shown);
    }
    game.Expect("NoCards");
    EXPECT_EQ(TextOf("PageNumber"), "0 / 0");
}

TEST(CardList, ComposingAndDecomposingChangeOnlyTheCardOnShow) {
    ShellGame game;
    Collection() = {{"c_001", 2}, {"c_003", 5}};
    ShowScreen(game, "CardList");
    TapAndWait(game, TileOf("c_001")->Owner());
    game.ExpectNo("DetailRows");
    game.Press(game.PointOf("More"));
    game.Expect("\"Healing\"");
    game.ExpectNo("Copies");
    game.Release();

    // Composing takes the count from 2 to 3. Of the two quick taps on Decompose one counts, giving
    // 2 and not 1.
    game.Click("Compose");
    EXPECT_EQ(TextOf("Copies/Label"), "x 3");
    game.Tap("Decompose");
    game.Tap("Decompose");
    game.Wait(1);
    EXPECT_EQ(TextOf("Copies/Label"), "x 2");

    // The window closes right after another request, whose outcome must not leak into the next
    // card: c_003 still shows its own 5.
    game.Tap("Decompose");
    game.Tap("CloseDetail");
    TapAndWait(game, TileOf("c_003")->Owner());
    EXPECT_EQ(TextOf("Copies/Label"), "x 5");
    EXPECT_EQ(Collection()[0].count, 2);
}

TEST(DeckHub, TheFirstChoiceStandsAndTheMiddleButtonIsClosed) {
    ShellGame game;
    ShowScreen(game, "DeckBtns");
    game.Tap("ModelDecks");
    EXPECT_FALSE(WindowUtils::IsChangingScreen());
    // Both taps come before the screen has changed; the first one decides, so CardList opens.
    game.Tap("Collection");
    game.Tap("MyDecks");
    game.WaitForScreen("CardList");
}

}  // namespace

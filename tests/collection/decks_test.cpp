/*
 * Covers the deck editor, the deck list, the name and list windows and the choice of a deck for
 * play. Tests put decks and owned cards into the configuration or the shared singleton, open a
 * screen, and act on it with swipes, drags and clicks. Results are read from the rows of the deck,
 * the tiles of the collection, the labels and the deck that the editor would save. Cards fly
 * between tile and row, so a change shows up in the rows only after the flight.
 */
#include <gmock/gmock.h>

#include "collection/decks/deck_data_ctrl.h"
#include "collection/decks/select_deck.h"
#include "collection/editor/card_show_move_ctrl.h"
#include "support/game/card_screens.h"
#include "support/game/shell_game.h"

using namespace Testing;
using JsonCollection::GetMyDeckClass;

namespace {

// c_021 is a four-star version of c_002, c_001 has five stars, c_012 is a spell and c_030 is for another hero.
class DeckEditor : public testing::Test {
protected:
    // Collection and deck have to be in place before the screen opens, since it builds its tiles
    // and rows from them. A test therefore calls this first, and game pointers such as tiles and
    // rows are valid to look up only afterwards.
    void Open(std::vector<JsonCollection::MyDeckArrayClass> content) {
        AppConfig().ServerGetAllCard.get_card.user_all_card = {{"c_002", 3}, {"c_021", 1}, {"c_001", 2},
                                                               {"c_003", 1}, {"c_012", 2}, {"c_030", 2}};
        MySingleton::Instance().SelDeck = GetMyDeckClass{.hero_id = "hero_012", .deck_content = std::move(content)};
        ShowScreen(game, "EditDeck");
    }
    void SwipeTile(const std::string& card_id, Vec2 direction) { Swipe(game, TileOf(card_id)->Owner(), direction); }
    static std::string Warning() { return TextOf("WarningStrip/Label"); }

    ShellGame game;
};

TEST_F(DeckEditor, OpensAStoredDeckWithinItsLimitsAndKeepsItsOrder) {
    // Seven cards are stored and three survive: the unknown id is dropped, c_002 is cut from 3 to
    // 2, and c_021 finds no room because it shares the limit of c_002.
    Open({{"c_012", 1}, {"unknown", 2}, {"c_002", 3}, {"c_021", 1}});
    EXPECT_EQ(RowIds(), (Ids{"c_012", "c_002", "c_002"}));
    EXPECT_EQ(TileIds(), (Ids{"c_002", "c_021", "c_001", "c_003", "c_012"}));
    // The stored deck has no name, so the editor supplies the default one.
    EXPECT_EQ(EditDeckStatic::SaveDeck().deck_name, UiText("Deck_UI_35"));

    SwipeTile("c_003", kUp);
    // Swiping a row up adds another copy, which lands beside its twin at the front, whereas the
    // new c_003 went to the end.
    Swipe(game, Row(0), kUp);
    EXPECT_EQ(RowIds(), (Ids{"c_012", "c_012", "c_002", "c_002", "c_003"}));
    EXPECT_EQ(EditDeckStatic::SaveDeck().GetSize(), 5);
    EXPECT_EQ(TextOf("Spells"), "Spells x 2");
    EXPECT_EQ(TextOf("Units"), "Units x 3");
    // No flying card may be left over once the swipes are done.
    EXPECT_TRUE(Scenes::FindAll<CardShowMoveCtrl>().empty());
}

TEST_F(DeckEditor, WarnsOfEachLimit) {
    Open({{"c_002", 2}, {"c_001", 1}, {"c_003", 1}});
    // The deck already holds two c_002, which also blocks its other version c_021, and the one
    // c_001 that five stars allow. The only owned c_003 is in use, which gives a different
    // warning. c_012 is not in the deck, so there is nothing to take out.
    const std::tuple<std::string, Vec2, std::string> cases[] = {
        {"c_002", kUp, "A deck holds at most 2 of a 1-star card"},
        {"c_001", kUp, "A deck holds at most 1 of a 5-star card"},
        {"c_021", kUp, "A deck holds at most 2 of a 1-star card"},
        {"c_003", kUp, UiText("Deck_UI_28")},
        {"c_012", kDown, UiText("Deck_UI_27")},
    };
    for (const auto& [card_id, direction, warning] : cases) {
        SwipeTile(card_id, direction);
        EXPECT_EQ(Warning(), warning);
    }
    // All five swipes were refused, leaving 2 + 1 + 1 cards.
    EXPECT_EQ(RowIds().size(), 4u);
    game.Wait(1);
    game.ExpectNo("WarningStrip");

    // The mark on c_021 follows the shared limit: it is on while two c_002 are in the deck and
    // goes off when one is removed.
    EXPECT_TRUE(TileOf("c_021")->Warning->Owner().IsActive());
    Swipe(game, Row(0), kDown);
    EXPECT_FALSE(TileOf("c_021")->Warning->Owner().IsActive());
    // Three owned less the one still in the deck.
    EXPECT_EQ(TileOf("c_002")->CardNumText->GetText(), "x 2");
}

TEST_F(DeckEditor, ACardInFlightCountsAgainstTheLimit) {
    Open({});
    // Two copies are owned, so it is the five-star limit of one that has to stop the second drag.
    // That drag starts before the first card has landed; a check that counted rows alone would let
    // both in.
    const Vec2 tile = game.PointOf(TileOf("c_001")->Owner());
    for (int i = 0; i < 2; ++i) game.Drag(tile, tile + Vec2(0, 160), 0.15f);
    EXPECT_TRUE(RowIds().empty());
    game.Wait(1);
    EXPECT_EQ(RowIds(), Ids{"c_001"});
}

TEST_F(DeckEditor, TheDetailOffersWhatCanBeDone) {
    Open({});
    TapAndWait(game, TileOf("c_001")->Owner());
    game.ExpectNo("\"Remove\"");
    game.Click("\"Add to Deck\"");
    game.Wait(2);
    // These handles are kept and read again after the removal, when the bars must be level once
    // more.
    const auto bars = Scenes::FindFirst<DeckDataCtrl>()->ManaDataCtrls;
    EXPECT_EQ(bars[7]->ManaLine->Size().y - bars[0]->ManaLine->Size().y, 42);

    TapAndWait(game, Row(0));
    game.ExpectNo("\"Add to Deck\"");
    game.Click("\"Remove\"");
    game.Wait(2);
    EXPECT_EQ(TextOf("Total"), "0");
    EXPECT_EQ(bars[7]->ManaLine->Size(), bars[0]->ManaLine->Size());
}

TEST(DeckList, OfflineNothingIsSavedDeletedOrAdded) {
    ShellGame game;
    ShowScreen(game, "ListDeck");
    const std::size_t count = Scenes::FindAll<DeckDataCtrl>().size();
    ClickAndConfirm(game, "Delete");
    game.Click("Edit");
    game.WaitForScreen("EditDeck");
    // Takes out a card before saving; the total of 24 afterwards shows that the offline save
    // changed nothing.
    Swipe(game, Row(0), kDown);
    ClickAndConfirm(game, "Save");
    game.WaitForScreen("ListDeck");
    EXPECT_EQ(Scenes::FindAll<DeckDataCtrl>().size(), count);
    EXPECT_EQ(TextOf("Total"), "24");
    game.Click("NewDeck");
    game.WaitFor("\"" + UiText("Deck_UI_34") + "\"");
}

TEST(DeckList, ADeckWithoutAKnownHeroGoesToTheHeroChoice) {
    ShellGame game;
    // Neither the hero nor the second card is known. The viewer leaves the card out, and editing
    // has to ask for a hero first.
    AppConfig().ServerGetMyDeckArray.get_my_deck_Array.my_deck_list = {
        {.hero_id = "nobody", .deck_content = {{"c_003", 1}, {"unknown", 1}}}};
    ShowScreen(game, "ListDeck");
    game.Click("View");
    game.WaitForScreen("ViewDeck");
    EXPECT_EQ(TileIds(), Ids{"c_003"});
    game.Click("ViewDeckControl/EditDeck");
    game.WaitForScreen("HeroListDeck");
    // The chosen hero replaces the unknown one while the cards of the deck are kept.
    game.Click("Cinder");
    game.WaitForScreen("EditDeck");
    EXPECT_EQ(EditDeckStatic::SaveDeck().hero_id, "hero_013");
    EXPECT_EQ(RowIds(), Ids{"c_003"});
}

TEST(DeckWindows, TheNameWindowTakesOnlyACleanName) {
    ShellGame game;
    int accepted = 0;
    WindowUtils::OpenEditDeckName([&] { ++accepted; }, {});
    // An empty name is refused: the callback does not run, which is why the count ends at 1 after
    // two clicks on Accept.
    game.Click("Accept");
    EXPECT_EQ(TextOf("NameWarning"), UiText("Loading_UI_11"));
    game.Click("NameField");
    // The space and the exclamation mark are filtered out during typing, while the Chinese
    // character is kept.
    game.Type("a 龙!b");
    EXPECT_EQ(TextOf("NameField/Label"), "a龙b");
    EXPECT_EQ(TextOf("NameWarning"), UiText("Loading_UI_10"));
    game.Click("Accept");
    EXPECT_EQ(accepted, 1);

    WindowUtils::OpenDeckList();
    game.Click("CloseDecks");
    EXPECT_FALSE(Scenes::IsLoaded("EditDeckName") || Scenes::IsLoaded("DeckList"));
}

TEST(DeckSelection, OnlyAFullDeckCanBeChosen) {
    ShellGame game({.EmptyScenes = {"StartScene"}});
    // A playable deck has exactly 24 cards, so 23 and 25 bring up two different warnings. Orphan
    // has the right size but an unknown hero and gets no tile, leaving three tiles for four decks.
    AppConfig().UserDeck.UserDeck = {{"a", "Few", "hero_002", {{"c_003", 23}}},
                                     {"b", "Many", "hero_002", {{"c_003", 25}}},
                                     {"c", "Orphan", "nobody", {{"c_003", 24}}},
                                     {"d", "Full", "hero_007", {{"c_003", 24}}}};
    ShowScreen(game, "SelectDeck");
    game.Wait(1);
    const auto tiles = Scenes::FindFirst<SelectDeckMonitor>()->ObjList;
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]->WarningText->GetText(), UiText("DeckSelect_UI_06"));
    EXPECT_EQ(tiles[1]->WarningText->GetText(), UiText("DeckSelect_UI_05"));
    TapAndWait(game, tiles[1]->Owner());
    game.ExpectNo("Confirmation");

    game.Click("\"Full\"");
    game.Click("Cancel");
    // Cancelling must leave the selection as it was; only the confirmed click below stores the
    // deck's id together with its hero.
    EXPECT_EQ(MySingleton::Instance().UserSelectDeck, "0");
    ClickAndConfirm(game, "\"Full\"");
    game.WaitForScene("StartScene");
    EXPECT_EQ(MySingleton::Instance().UserSelectDeck, "d");
    EXPECT_EQ(MySingleton::Instance().UserSelectHero, "hero_007");
}

}  // namespace

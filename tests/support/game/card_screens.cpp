/*
 * Drives the collection, deck and store screens with taps and swipes and reads back what their
 * visible objects hold. Each gesture helper takes its screen point from the object at that moment
 * and most then wait a fixed time, so that the next read does not meet a moving layout. The
 * readers search the loaded scenes anew at each call, and the lookups by id throw when nothing
 * matches.
 */
#include "support/game/card_screens.h"

#include "collection/decks/select_deck.h"
#include "collection/editor/edit_card_piece.h"
#include "collection/store/open_all_card_ctrl.h"
#include "shell/game.h"

namespace Testing {
namespace {

constexpr float kSettleSeconds = 0.7f;
constexpr float kSwipePixels = 160;

}  // namespace

void ShowScreen(DrivenGame& game, const std::string& scene) {
    Scenes::Load(scene);
    game.WaitForScreen(scene);
    game.Wait(kSettleSeconds);
}

std::string TextOf(const std::string& object) { return Scenes::Find(object)->Get<Text>()->GetText(); }

Ids TileIds() {
    Ids ids;
    for (const auto& tile : Scenes::FindAll<EditTheCard>()) ids.push_back(tile->CardID());
    return ids;
}

Ids RowIds() {
    Ids ids;
    for (const auto& row : Scenes::FindAll<EditCardPiece>()) ids.push_back(row->CardID);
    return ids;
}

Ref<EditTheCard> TileOf(const std::string& card_id) {
    for (const auto& tile : Scenes::FindAll<EditTheCard>()) {
        if (tile->CardID() == card_id) return tile;
    }
    throw Drive::Failure("no tile shows " + card_id);
}

// Counts in the order in which the search returns the rows; an index past the end throws.
Ref<Object> Row(int index) { return Scenes::FindAll<EditCardPiece>().at(index)->Owner(); }

void Swipe(DrivenGame& game, Ref<Object> object, Vec2 direction) {
    const Vec2 start = game.PointOf(object);
    game.Drag(start, start + direction * kSwipePixels);
    game.Wait(kSettleSeconds);
}

void TapAndWait(DrivenGame& game, Ref<Object> object) {
    game.Tap(game.PointOf(object));
    game.Wait(kSettleSeconds);
}

void ClickAndConfirm(DrivenGame& game, const std::string& button) {
    game.Click(button);
    game.Click("Confirmation/Frame/Accept");
}

void ChooseDeck(DrivenGame& game, const std::string& deck_id) {
    // The tiles must have stopped moving before a point is taken from one, so this waits for the
    // change of screen to end and then for the layout to settle.
    game.WaitUntil([] { return !WindowUtils::IsChangingScreen(); }, "the deck choice");
    game.Wait(kSettleSeconds);
    for (const auto& tile : Scenes::FindAll<SelectDeckControl>()) {
        if (tile->DeckID != deck_id) continue;
        game.Tap(game.PointOf(tile->SelectDeckButton->Owner()));
        game.Click("Confirmation/Frame/Accept");
        return;
    }
    throw Drive::Failure("no tile shows the deck " + deck_id);
}

// Goes through at most ten pages and tries each card twice. The row count is checked before every
// swipe, so the deck never gets a swipe beyond 24 rows. A swipe that the deck refuses changes
// nothing here, and the loop just moves on.
void FillDeck(DrivenGame& game) {
    for (int page = 0; page < 10; ++page) {
        // The ids are collected once for the page, while TileOf finds the tile again for each
        // swipe, so no reference to a tile is kept across a gesture.
        for (const std::string& card_id : TileIds()) {
            for (int copy = 0; copy < 2; ++copy) {
                if (RowIds().size() == 24) return;
                Swipe(game, TileOf(card_id)->Owner(), kUp);
            }
        }
        // A page is turned by dragging its first tile sideways, so the page must show at least
        // one.
        Swipe(game, TileOf(TileIds().front())->Owner(), kLeft);
    }
}

// An entry with a count of 2 adds its id twice, which makes the result comparable with a plain
// list of cards.
std::multiset<std::string> CardsOf(const JsonCollection::GetMyDeckClass& deck) {
    std::multiset<std::string> cards;
    for (const auto& entry : deck.deck_content) {
        for (int copy = 0; copy < entry.card_count; ++copy) cards.insert(entry.id);
    }
    return cards;
}

Ids TurnAllCards(DrivenGame& game) {
    for (const char* target : {"Target1", "Target2", "Target3", "Target4"}) {
        game.WaitFor(target);
        // "Done" must stay away until the last card is turned, so it is checked before each of the
        // four clicks.
        game.ExpectNo("Done");
        game.Click(target);
    }
    game.Wait(2);
    Ids ids;
    for (const auto& card : Scenes::FindAll<StoreCardModel>()) ids.push_back(card->TheCard.Id);
    return ids;
}

}  // namespace Testing

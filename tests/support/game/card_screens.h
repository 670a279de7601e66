#pragma once

// Reads and handles the screens of the collection, the decks and the store as a player would.

#include <set>
#include <string>
#include <vector>

#include "collection/grid/edit_the_card.h"
#include "data/client/server_answers.h"
#include "support/game/driven_game.h"

namespace Testing {

using Ids = std::vector<std::string>;

inline constexpr Vec2 kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};

// Loads a screen into a game that has none.
void ShowScreen(DrivenGame& game, const std::string& scene);
// The text on the visible object of that name or path.
std::string TextOf(const std::string& object);

// The cards of the visible tiles, and of the editor's rows.
Ids TileIds();
Ids RowIds();
Ref<EditTheCard> TileOf(const std::string& card_id);
Ref<Object> Row(int index);

// Both wait until what they set off has come to rest.
void Swipe(DrivenGame& game, Ref<Object> object, Vec2 direction);
void TapAndWait(DrivenGame& game, Ref<Object> object);
// Presses the button, and accepts the question that it asks.
void ClickAndConfirm(DrivenGame& game, const std::string& button);

// In "SelectDeck": presses the tile of that deck, and accepts the question.
void ChooseDeck(DrivenGame& game, const std::string& deck_id);
// The cards of a deck on the server, one entry a copy.
std::multiset<std::string> CardsOf(const JsonCollection::GetMyDeckClass& deck);

// In the editor: swipes up every card that the deck still takes, page after page, until it holds 24.
void FillDeck(DrivenGame& game);

// Presses the four cards of the reveal, and gives their ids.
Ids TurnAllCards(DrivenGame& game);

}  // namespace Testing

#pragma once

// Decks, collections and packages come from the server and may name what the tables lack. These log such an id.

#include <string>
#include <vector>

#include "data/client/server_answers.h"
#include "data/tables/card_records.h"
#include "engine/prelude.h"

// Good until the language changes. Null also for a card whose rarity has no copy limit.
const KythCore::Card* FindKnownCard(const std::string& card_id);
const KythCore::Hero* FindKnownHero(const std::string& hero_id);

// Both stay blank for an unknown hero.
void ShowHero(const std::string& hero_id, Image& portrait, Text& name);

// The deck for the viewer and the editor.
JsonCollection::GetMyDeckClass OpenedDeck();
// One id for each copy of a known card, in the deck's order.
std::vector<std::string> CardIdsOf(const JsonCollection::GetMyDeckClass& deck);

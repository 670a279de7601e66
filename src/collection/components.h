#pragma once

// Lets scene files name the components of the collection, the decks and the store.
void RegisterCollectionComponents();

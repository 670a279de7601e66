/*
 * Matches card and hero ids against the loaded tables and turns a deck's entries into a flat list
 * of card copies. CardIdsOf passes entries through FindKnownCard, so the lists it builds hold only
 * ids which that check accepts.
 */
#include "collection/lookups.h"

#include "shell/game.h"

const KythCore::Card* FindKnownCard(const std::string& card_id) {
    const KythCore::Card* card = AppConfig().CardCollection.Find(card_id);
    // The rarity must also be a valid index into the copy limits: with five limits, 0 to 4 pass,
    // while 5 is logged like a missing card.
    if (card && card->Rarity >= 0 && card->Rarity < std::ssize(MySingleton::CardinDeckMaxCountForRarity())) return card;
    Log::Error("no card \"{}\"", card_id);
    return nullptr;
}

const KythCore::Hero* FindKnownHero(const std::string& hero_id) {
    const KythCore::Hero* hero = AppConfig().HeroCollection.Find(hero_id);
    if (!hero) Log::Error("no hero \"{}\"", hero_id);
    return hero;
}

void ShowHero(const std::string& hero_id, Image& portrait, Text& name) {
    portrait.Picture = Assets::HeroHead.Find(hero_id);
    portrait.SetEnabled(portrait.Picture != nullptr);
    const auto character = AppConfig().CharacterData.GetCharacter(hero_id);
    name.SetText(character ? character->CharacterName : "");
}

JsonCollection::GetMyDeckClass OpenedDeck() {
    return MySingleton::Instance().SelDeck.value_or(AppConfig().ServerGetMyDeck.get_my_deck);
}

std::vector<std::string> CardIdsOf(const JsonCollection::GetMyDeckClass& deck) {
    std::vector<std::string> ids;
    for (const JsonCollection::MyDeckArrayClass& entry : deck.deck_content) {
        // An entry with a count of 3 adds its id three times. A negative count must not reach
        // insert, where it would become a huge size.
        if (entry.card_count > 0 && FindKnownCard(entry.id)) ids.insert(ids.end(), entry.card_count, entry.id);
    }
    return ids;
}

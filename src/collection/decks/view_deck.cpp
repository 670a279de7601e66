/*
 * Fills the read-only deck screen once, when it starts: card tiles, statistics, name and hero all
 * come from the one deck that OpenedDeck gives. Clicks on the card tiles open the detail overlay.
 */
#include "collection/decks/view_deck.h"

#include "collection/grid/edit_the_card.h"
#include "collection/lookups.h"
#include "shell/game.h"

std::vector<std::string> ViewDeck::init(const JsonCollection::GetMyDeckClass& deck) {
    for (const JsonCollection::MyDeckArrayClass& entry : deck.deck_content) {
        if (FindKnownCard(entry.id)) AddCard(entry.id, entry.card_count);
    }
    // Detaching removes the template from its parent at once, whenever the destruction itself
    // happens. With the template gone, init and AddCard cannot run again.
    TheCard->SetParent(nullptr);
    TheCard->Destroy();
    return CardIdsOf(deck);
}

void ViewDeck::AddCard(const std::string& card_id, int copies) {
    Object::Copy(TheCard, InCards)->Get<EditTheCard>()->initialize(card_id, copies);
}

void ViewDeckCtrl::initialize() {
    TheShowCardManager->Owner().SetActive(true);
    const JsonCollection::GetMyDeckClass deck = OpenedDeck();
    // Sets id, name and hero of the shared deck; the statistics panel drawn next supplies the
    // content.
    EditDeckStatic::BeginWith(deck);
    DeckDataCtrl->ReDeckData(init(deck));
    DeckDisplayCtrl->StartDeckDisplayCtrl(deck);
}

void ViewDeckCtrl::OnPointerClick(const PointerEvent& event) {
    if (const Ref<Object> tile = HitChildOf(event, InCards))
        TheShowCardManager->ShowMenuCard(tile->Get<EditTheCard>()->CardID());
}

void ViewDeckControl::OnBackButtonPressed() { WindowUtils::ChangeScreen("ListDeck"); }

#pragma once

// The screen "ViewDeck": one deck, to read only.

#include "collection/decks/list_deck.h"
#include "collection/detail/the_show_card_manager.h"

// Builds one tile for each distinct card of a deck.
class ViewDeck : public Component {
public:
    Ref<Object> InCards;
    Ref<Object> TheCard;  // the template; init uses it up

    // Gives one id for each copy.
    std::vector<std::string> init(const JsonCollection::GetMyDeckClass& deck);
    void AddCard(const std::string& card_id, int copies);

    ENGINE_MEMBERS(ViewDeck, Component, InCards, TheCard)
};

// Shows the opened deck, and the detail of a tile that is clicked.
class ViewDeckCtrl : public ViewDeck, public Engine::ClickHandler {
public:
    Ref<::DeckDataCtrl> DeckDataCtrl;
    Ref<::DeckDisplayCtrl> DeckDisplayCtrl;
    Ref<::TheShowCardManager> TheShowCardManager;

    void initialize();
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnStart() override { initialize(); }

    ENGINE_MEMBERS(ViewDeckCtrl, ViewDeck, DeckDataCtrl, DeckDisplayCtrl, TheShowCardManager)
};

class ViewDeckControl : public MenuScreen {
public:
    void OnEditButtonPressed() { EditOpenedDeck(); }
    void OnBackButtonPressed();

    ENGINE_MEMBERS(ViewDeckControl, MenuScreen, OnEditButtonPressed, OnBackButtonPressed)
};

class ViewDeckUI : public LabelSet<ViewDeckUI> {
public:
    Ref<Text> Deck_UI_25;

    ENGINE_MEMBERS(ViewDeckUI, Component, Deck_UI_25)
};

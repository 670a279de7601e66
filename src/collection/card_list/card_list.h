#pragma once

// The screen "CardList": the player's collection.

#include "collection/detail/the_show_card_manager.h"
#include "collection/grid/filter_ctrl.h"
#include "collection/grid/get_all_cards_ctrl.h"

class ShowCardButtonCtrl;

class CardListControl : public MenuScreen {
public:
    void OnBackButtonPressed();

    ENGINE_MEMBERS(CardListControl, MenuScreen, OnBackButtonPressed)
};

class CardListUI : public LabelSet<CardListUI> {
public:
    Ref<Text> Deck_UI_08, Deck_UI_09, Deck_UI_10, Deck_UI_18, Deck_UI_19, Deck_UI_20, Deck_UI_23;

    ENGINE_MEMBERS(CardListUI, Component, Deck_UI_08, Deck_UI_09, Deck_UI_10, Deck_UI_18, Deck_UI_19, Deck_UI_20,
                   Deck_UI_23)
};

// The grid, whose tiles show the copies owned.
class ListAllCardsCtrl : public GetAllCardsCtrl {
public:
    // Neutral cards always stay.
    void ReHerosCards(std::vector<std::string> hero_types);
    void ReAllCards();
    void ReholdCards();
    int GetCardDeckCount(const std::string& card_id) const;

protected:
    void MyDeckGetCardDeckCount(EditTheCard& tile) override { tile.SetStartCardNum(GetCardDeckCount(tile.CardID())); }
};

// The row of hero types. It filters at once.
class FilterHerosArray : public FilterIconArray {
public:
    static constexpr std::array fHeros{"Wart", "Shalia", "Emerald", "Ruby"};

    Ref<::ListAllCardsCtrl> ListAllCardsCtrl;

    void Initialize() override;

protected:
    void ToPointerDown(const PointerEvent& event) override;

    ENGINE_MEMBERS(FilterHerosArray, FilterIconArray, ListAllCardsCtrl)
};

// Shows and hides the enlarged card and the filter panel.
class CardListCrtl : public Component {
public:
    Ref<::TheShowCardManager> TheShowCardManager;
    Ref<::ShowCardButtonCtrl> ShowCardButtonCtrl;
    Ref<::ListAllCardsCtrl> ListAllCardsCtrl;
    Ref<Object> ListFilterObj;
    Ref<Object> DeckCanvas;  // the grid's page, which the grid itself shows again

    void ShowCardData(const std::string& card_id, int count, int rarity);
    // The card on show now has this many copies.
    void ReNowCardData(int count) { ShowFace("", count, 0); }
    void CloseCardData();
    void ShowFilter();
    void CloseFilter();
    void ShowCardMoreData(bool shown) { TheShowCardManager->ShowExpandObjTF(shown); }

protected:
    void OnStart() override;

private:
    void ShowFace(const std::string& card_id, int count, int original_y);

    ENGINE_MEMBERS(CardListCrtl, Component, TheShowCardManager, ShowCardButtonCtrl, ListAllCardsCtrl, ListFilterObj,
                   DeckCanvas, CloseCardData, ShowFilter, CloseFilter)
};

// The gestures on the grid, and the two tabs.
class InCardListCtrl : public GridGestures {
public:
    Ref<::FilterHerosArray> FilterHerosArray;
    Ref<::CardListCrtl> CardListCrtl;
    Ref<ListAllCardsCtrl> Cards;
    std::array<Color, 2> ButtonColor;  // the chosen tab is 1 with text in 0, the other the reverse
    Ref<Button> holdCardBtn, AllCardBtn;
    Ref<Image> holdCardImage, AllCardImage;
    Ref<Text> holdCardText, AllCardText;

    void onAllCardButton();
    void onHoldCardButton();

protected:
    void OnStart() override;
    GetAllCardsCtrl& Grid() const override { return *Cards; }
    void onDataClick() override;
    void StopSlideDrag(slideVector direction, bool, bool) override;

private:
    void ShowTabs(bool owned_only);

    ENGINE_MEMBERS(InCardListCtrl, GridGestures, FilterHerosArray, CardListCrtl, Cards, ButtonColor, holdCardBtn,
                   AllCardBtn, holdCardImage, AllCardImage, holdCardText, AllCardText, onAllCardButton,
                   onHoldCardButton)
};

class ListFilterCtrl : public FilterCtrl {
public:
    Ref<::CardListCrtl> CardListCrtl;
    Ref<::InCardListCtrl> InCardListCtrl;

protected:
    void IsFilterByButton(bool is_filtered) override { InCardListCtrl->IsFilterByButton(is_filtered); }
    void FilterSet(const Choice& choice) override;

    ENGINE_MEMBERS(ListFilterCtrl, FilterCtrl, CardListCrtl, InCardListCtrl)
};

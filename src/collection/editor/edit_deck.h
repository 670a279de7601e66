#pragma once

// The screen "EditDeck", around its core MyDeckSlideVector.

#include "collection/detail/the_show_card_manager.h"
#include "collection/editor/my_deck_slide_vector.h"
#include "collection/grid/filter_ctrl.h"

class CardShowMoveCtrl;

// Saves and leaves. A deck of any size is saved; only the choice before a match demands a full one.
class EditDeckControl : public MenuScreen {
public:
    void OnConfirmButtonPressed();
    void OnBackButtonPressed();

    static void OnConfirmUpApi();
    static void OnConfirmSure();
    static void OnBackButtonSure() { OnConfirmSure(); }

    ENGINE_MEMBERS(EditDeckControl, MenuScreen, OnConfirmButtonPressed, OnBackButtonPressed)
};

class EditDeckUI : public LabelSet<EditDeckUI> {
public:
    Ref<Text> Deck_UI_10, Button_UI_01, Deck_UI_20;

    ENGINE_MEMBERS(EditDeckUI, Component, Deck_UI_10, Button_UI_01, Deck_UI_20)
};

// A strip of text that shows for a moment and fades.
class EditDeckWarning : public Component {
public:
    Ref<Image> WarningBG;
    Ref<Text> WarningText;

    void StartDeckWarning(std::string text);

protected:
    void OnStart() override { Owner().SetActive(false); }

    ENGINE_MEMBERS(EditDeckWarning, Component, WarningBG, WarningText)
};

// A button below the enlarged card.
class EnterDeckBtn : public Component {
public:
    Ref<Text> BtnName;
    Action GoAction;

    void Initialize(std::string text, Action action);
    void onBtn() { Invoke(GoAction); }

    ENGINE_MEMBERS(EnterDeckBtn, Component, BtnName, onBtn)
};

// Offers to put the enlarged card into the deck, or to take it out.
class EnterDeckCtrl : public Component {
public:
    Ref<Object> InBtn;
    Ref<Object> BtnObj;  // the template

    void Initialize(bool is_in_deck, bool is_out_deck, Action put_in, Action take_out);

private:
    void AddButton(std::string_view text_key, Action action);
    Routine ShowBtn();

    ENGINE_MEMBERS(EnterDeckCtrl, Component, InBtn, BtnObj)
};

// Starts the editor once the camera has its size, plays the flights, and opens the detail and the filter panel.
class EditDeckCtrl : public Component {
public:
    Ref<Object> FilterWarning;
    Ref<::TheShowCardManager> TheShowCardManager;
    Ref<::DeckDataCtrl> DeckDataCtrl;
    Ref<::EnterDeckCtrl> EnterDeckCtrl;
    Ref<Object> DeckCanvas;
    Ref<Object> FilterCtrlObj;
    Ref<::MyDeckSlideVector> MyDeckSlideVector;
    Ref<Object> Canvas_3d;     // the parent of flying cards
    Ref<Object> CardShowMove;  // their template

    void CardMoveIn(Vec2 row, const std::string& card_id, Action on_end);
    void CardMoveOut(Vec2 row, const std::string& card_id);
    void OutCardMoveIn(Vec2 tile, const std::string& card_id, Action on_end);
    void OutCardMoveOut(Vec2 tile, const std::string& card_id, Action on_end);

    // The flags say which of the two buttons are offered.
    void ShowCardData(const ::MyDeckSlideVector::Pick& pick, bool is_in_deck, bool is_out_deck);
    void ShowFilter();
    void CloseFilter();
    void ShowFilterWarning(bool shown) { FilterWarning->SetActive(shown); }

protected:
    void OnWake() override;

private:
    void StartEditDeckCtrl();
    CardShowMoveCtrl& GetCardShowMoveCtrl();
    float DeckHeight() const { return MyDeckSlideVector->MyDeck->Position().y; }

    ENGINE_MEMBERS(EditDeckCtrl, Component, FilterWarning, TheShowCardManager, DeckDataCtrl, EnterDeckCtrl, DeckCanvas,
                   FilterCtrlObj, MyDeckSlideVector, Canvas_3d, CardShowMove, ShowFilter, CloseFilter)
};

// The grid, whose tiles show the copies that are left and whether the copy limit is reached.
class EditAllCardsCtrl : public GetAllCardsCtrl {
public:
    Ref<::MyDeckSlideVector> MyDeckSlideVector;
    Ref<::EditDeckWarning> EditDeckWarning;

protected:
    void CheckCardDeck(EditTheCard& tile, const std::string& card_id) override;
    void MyDeckGetCardDeckCount(EditTheCard& tile) override;
    void SetDeckWarning(const std::string& text) override { EditDeckWarning->StartDeckWarning(text); }

    ENGINE_MEMBERS(EditAllCardsCtrl, GetAllCardsCtrl, MyDeckSlideVector, EditDeckWarning)
};

class EditFilterCtrl : public FilterCtrl {
public:
    Ref<::EditDeckCtrl> EditDeckCtrl;

protected:
    void IsFilterByButton(bool is_filtered) override { EditDeckCtrl->MyDeckSlideVector->IsFilterByButton(is_filtered); }
    void FilterSet(const Choice& choice) override;

    ENGINE_MEMBERS(EditFilterCtrl, FilterCtrl, EditDeckCtrl)
};

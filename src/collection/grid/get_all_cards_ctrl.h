#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "collection/grid/edit_the_card.h"
#include "collection/grid/slide_vector.h"
#include "data/client/server_answers.h"
#include "shell/application/default_collection.h"

// The paged grid of card tiles over the player's collection. Its tiles are made once and reused for every page.
class GetAllCardsCtrl : public DefaultCollection {
public:
    using Entry = JsonCollection::MyAllCardArrayClass;

    Ref<Object> InCards;        // the tiles' parent, which slides
    Ref<Object> FilterWarning;  // shown instead when no card passes
    Ref<Text> NowPageText;
    int PhoneLayoutOfNum = 6;
    int PadLayoutOfNum = 8;
    int VLayoutOfNum = 2;  // rows
    Ref<Object> ThisRectTransform;
    Ref<GridLayout> ThisGridLayoutGroup;
    Ref<Button> PrevBtn, NextBtn;
    Ref<Object> TheCard;  // the tile template
    Color CardHideColor;

    // A card must match one value of every list that is not empty. They take effect at the next ReCards.
    bool FilterZeroCount = false;
    std::vector<std::string> FilterHeros, FilterRace;
    std::vector<int> FilterCost, FilterRarity;  // a cost of 9 stands for 9 and more

    void initialize();
    // Filters afresh and shows the first page.
    void ReCards();
    void ReShow();
    void NextPage();
    void prevPage();
    void ReChackCardMaxCount();
    void ReChackCardMinCount();
    // Whether the player owns more copies than `deck_count`; warns if not.
    bool ChackCardNowCount(const std::string& card_id, int deck_count);

    const std::vector<Ref<EditTheCard>>& AllCardObj() const { return tiles_; }

protected:
    virtual void StartCards();
    virtual void ShowFilterWarning(bool) {}
    virtual void CheckCardDeck(EditTheCard& tile, const std::string&) { tile.HideWarning(); }
    virtual void MyDeckGetCardDeckCount(EditTheCard&) {}
    virtual void SetDeckWarning(const std::string&) {}

    JsonCollection::GetMyAllCardClass userAllCard;

private:
    void LayOut();
    std::vector<Entry> onFilterCards(const std::vector<Entry>& entries) const;
    int PageCount() const;
    std::span<const Entry> Page(int index) const;
    void TurnPage(int step);
    void ShowPage(float start_x);
    void OutPage(float end_x);
    Tween SlideTo(float x);
    void ButtonAct();

    std::vector<Ref<EditTheCard>> tiles_;
    std::vector<Entry> filtered_;
    int page_ = 0;
    bool may_turn_ = false;

    ENGINE_MEMBERS(GetAllCardsCtrl, DefaultCollection, InCards, FilterWarning, NowPageText, PhoneLayoutOfNum,
                   PadLayoutOfNum, VLayoutOfNum, ThisRectTransform, ThisGridLayoutGroup, PrevBtn, NextBtn, TheCard,
                   CardHideColor, NextPage, prevPage)
};

// What the gestures of the two screens with a grid have in common: the pressed tile, a page that follows a sideways
// drag, and the look of the filter button.
class GridGestures : public SlideVector, public Engine::PressHandler {
public:
    // The marks without and with a filter, then the ground without and with one.
    std::array<Color, 4> FilterColor;
    Ref<Image> FilterIcon, FilterLine, FilterBG;
    Ref<Text> FilterText;

    void IsFilterByButton(bool is_filtered);

protected:
    virtual GetAllCardsCtrl& Grid() const = 0;

    void OnPointerDown(const PointerEvent& event) override;
    void onSlideDragX(float drag) override;
    void SpringPageBack();
    // Left is the next page.
    void TurnPage(slideVector direction);

    Ref<EditTheCard> SelTheCard;  // from its press to the end of the gesture

    ENGINE_MEMBERS(GridGestures, SlideVector, FilterColor, FilterIcon, FilterLine, FilterBG, FilterText)
};

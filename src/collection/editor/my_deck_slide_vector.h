#pragma once

#include <string>
#include <vector>

#include "collection/grid/get_all_cards_ctrl.h"
#include "data/tables/player_records.h"

class DeckDataCtrl;
class EditCardPiece;
class EditDeckCtrl;
class EditDeckWarning;

// The heart of the deck editor. It holds the deck as one row for each copy, keeps the counts that the copy limits are
// tested against, and turns gestures on rows and tiles into changes of the deck.
//
// A card that flies into the deck is counted at once, and gets its row when it lands.
class MyDeckSlideVector : public GridGestures {
public:
    // A card as the player picked it: on a tile of the grid or on a row, and where in the world that was.
    struct Pick {
        std::string CardId;
        bool isSelCard = false;  // a tile
        Vec2 Place{0};
    };

    Ref<::EditDeckCtrl> EditDeckCtrl;
    Ref<::DeckDataCtrl> DeckDataCtrl;
    Ref<GetAllCardsCtrl> EditAllCardsCtrl;
    Ref<Object> CardPiece;  // the row template
    Ref<ScrollView> ScrollRect;
    Ref<Object> EditIcon;
    Ref<Object> Decks;   // the rows' parent
    Ref<Object> MyDeck;  // flights to the deck end at its height
    Ref<::EditDeckWarning> EditDeckWarning;
    Ref<InputField> DeckNameInput;
    Ref<Text> DeckTitle;
    Ref<Image> HeroImage;
    Ref<Text> HeroName;

    void initialize();

    // Whether the copy limit, which all versions of a card share, allows one more.
    bool CheckCardDeckMaxCount(const std::string& card_id) const;
    int GetCardDeckCount(const std::string& card_id) const;
    bool CheckCardinDeck(const std::string& card_id) const { return static_cast<bool>(SelInSiblingIndex(card_id)); }

    // Each warns instead when it cannot be done.
    void CardInDeck(const Pick& pick);
    void CardOutDeck(const Pick& pick);

protected:
    GetAllCardsCtrl& Grid() const override { return *EditAllCardsCtrl; }
    void OnPointerDown(const PointerEvent& event) override;
    void onDataClick() override;
    void onSlideVector(std::string_view direction) override;
    void onSlideDragY(float drag) override;
    void StopSlideDrag(slideVector direction, bool moved_vertically, bool moved_sideways) override;

private:
    void ShowName();
    void ReleaseRow(EditCardPiece& row, slideVector direction, bool is_swipe);
    void ReleaseTile(EditTheCard& tile, slideVector direction, bool is_swipe);
    void SpringBack(Ref<Object> part, std::string tween_id);

    const KythCore::UserCardContent* GroupOf(const std::string& card_id) const;
    void WarnOfLimit(const std::string& card_id);
    void AddCard(const std::string& card_id);
    void RemoveCard(const std::string& card_id);
    void TakeOut(EditCardPiece& row, const Pick& pick);
    void RefreshTiles();

    std::vector<Ref<EditCardPiece>> Rows() const;
    Ref<EditCardPiece> SelInSiblingIndex(const std::string& card_id) const;
    void AddCardPiece(const std::string& card_id);
    void RemoveCardPiece(EditCardPiece& row);
    void Arrangement();
    void ReDeckData();

    Ref<EditCardPiece> SelCardPiece;  // from its press to the end of the gesture
    // An entry stays at zero, so the first of a group, whose limit holds, stays the first.
    std::vector<KythCore::UserCardContent> userCollectionContent;
    JsonCollection::GetMyDeckClass nowUserDeck;

    ENGINE_MEMBERS(MyDeckSlideVector, GridGestures, EditDeckCtrl, DeckDataCtrl, EditAllCardsCtrl, CardPiece, ScrollRect,
                   EditIcon, Decks, MyDeck, EditDeckWarning, DeckNameInput, DeckTitle, HeroImage, HeroName)
};

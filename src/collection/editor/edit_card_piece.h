/*
 * Declares the row that MyDeckSlideVector copies from a template and fills through these setters,
 * one value at a time. The row keeps no card data besides its id.
 */
#pragma once

#include <string>

#include "engine/prelude.h"

class NumberAct;

// One row of the editor's deck: one copy of a card, shown as its piece.
class EditCardPiece : public Component {
public:
    Ref<Object> PieceHP, PieceATK, PieceATKDistance;
    Ref<Text> CardName, CardCostText;
    Ref<NumberAct> HPNumber, ATKNumber;
    Ref<Mesh> PiecePic;
    // No setter fills this. The builder of the row must assign it, since rows are found, counted
    // out and reported by this id.
    std::string CardID;

    void SetPiecePic(TexturePtr picture) { PiecePic->OwnMaterial()->SetMainTexture(std::move(picture)); }
    void SetCardCost(int cost) { CardCostText->SetText(std::to_string(cost)); }
    void SetATKNumber(int attack);
    void SetHPNumber(int health);
    void SetCardName(std::string name) { CardName->SetText(std::move(name)); }
    void SetIgnoreDistance(bool is_ranged) { PieceATKDistance->SetActive(is_ranged); }
    void SetType(std::string_view type, std::string_view detail_type);

    ENGINE_MEMBERS(EditCardPiece, Component, PieceHP, PieceATK, PieceATKDistance, CardName, CardCostText, HPNumber,
                   ATKNumber, PiecePic)
};

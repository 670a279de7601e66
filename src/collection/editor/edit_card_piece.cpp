/*
 * Fills the parts of a deck row that take more than one call: the two coloured numbers, and which
 * of them the card's type shows.
 */
#include "collection/editor/edit_card_piece.h"

#include "data/tables/card_records.h"
#include "visual_effects/numbers/number_act.h"

void EditCardPiece::SetATKNumber(int attack) {
    ATKNumber->SetColor(Engine::kBlack, {1, 0.8f, 0.6f, 1});
    ATKNumber->StartNumberAct(std::to_string(attack));
}

void EditCardPiece::SetHPNumber(int health) {
    HPNumber->StartNumberAct(std::to_string(health));
    HPNumber->SetColor(Engine::kWhite, {0.6f, 0, 0, 1});
}

// Types other than creature and spell leave both parts as they were.
void EditCardPiece::SetType(std::string_view type, std::string_view) {
    if (type == KythCore::kCreature) PieceHP->SetActive(true);
    if (type != KythCore::kSpell) return;
    PieceHP->SetActive(false);
    PieceATK->SetActive(false);
}

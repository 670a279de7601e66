#pragma once

#include "collection/grid/edit_the_card.h"

// A card that makes one short flight in the deck editor, reports its end and removes itself. Places are in the world:
// `place` is that of a row or a tile, and `deck_y` the height of the deck's strip.
class CardShowMoveCtrl : public CardHalves {
public:
    Ref<ClientCore::CardDefaultInfo> CardDefaultInfo;
    Ref<Object> CardPos, CardRot, CardSide;  // moved, turned and scaled

    void initialize() { CollectTexts(); }
    void SetCardAlpha(float alpha);

    // Drops away from a row.
    void CardMoveOut(Vec2 place, const std::string& card_id);
    // Rises onto a row.
    void CardMoveIn(Vec2 place, const std::string& card_id, Action on_end);
    // From a tile to the deck, and back.
    void OutCardMoveIn(Vec2 place, const std::string& card_id, float deck_y, Action on_end);
    void OutCardMoveOut(Vec2 place, const std::string& card_id, float deck_y, Action on_end);

private:
    void Begin(const std::string& card_id, Vec2 start);
    Tween Fade(float from, float to, float seconds);
    Tween Scale(float from, float to, float seconds);
    Tween Swoop(float first_rise, Vec2 end);
    void EndWith(Tween flight, Action on_end);

    ENGINE_MEMBERS(CardShowMoveCtrl, CardHalves, CardDefaultInfo, CardPos, CardRot, CardSide)
};

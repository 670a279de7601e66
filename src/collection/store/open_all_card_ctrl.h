#pragma once

#include <vector>

#include "battle_board/cards/card_default_info.h"
#include "collection/store/store_deck_static.h"

// By how much half the screen's height exceeds the design's. The camera stands further back then.
float ExtraHalfHeight();

// A card of the reveal, with a glow that tells its rarity even while it lies face down.
class StoreCardModel : public ClientCore::CardDefaultInfo {
public:
    std::vector<Color> StarColorIn, StarColorOut;  // by rarity
    Ref<Object> RotObj;

    void SetCardRarityEffect();

    ENGINE_MEMBERS(StoreCardModel, CardDefaultInfo, StarColorIn, StarColorOut, RotObj)
};

// Deals the bought cards face down, turns each that is pressed, and offers to buy again when all are turned.
class OpenAllCardCtrl : public Component, public Engine::PressHandler {
public:
    Ref<Object> effect_glow;
    std::vector<Color> glow_color;  // by rarity
    Ref<Object> AllCard;
    Ref<Object> ConfirmButton;
    Ref<Object> CardModelTrans;  // the parent of the cards
    Ref<Object> ButtonTrans;     // the parent of their tap targets, in the same order
    Color GlowFiveStar, GlowWhite;
    Ref<Sprite> FBG;

    // Cards beyond the models are not shown, and models beyond the cards stay hidden.
    void StartOpenAllCard(PackageCards cards);
    void ReBuy();
    void RealRebuy();
    void showFBGGlow(const PackageCards& cards, float seconds);
    static bool checkFiveStar(const PackageCards& cards);

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void Deal(int index, const std::string& card_id);
    void Turn(StoreCardModel& card);

    int face_down_ = 0;

    ENGINE_MEMBERS(OpenAllCardCtrl, Component, effect_glow, glow_color, AllCard, ConfirmButton, CardModelTrans,
                   ButtonTrans, GlowFiveStar, GlowWhite, FBG, ReBuy)
};

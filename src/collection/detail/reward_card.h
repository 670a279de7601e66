#pragma once

#include <string>

#include "engine/prelude.h"

// The picture of a card given as a reward, with the shine of its rarity; or a mark when there is no such card.
class RewardCard : public Component {
public:
    Ref<Image> CardRawImage;
    Ref<Object> Card;
    Ref<Object> NoCard;

    void initial(const std::string& card_id);

    ENGINE_MEMBERS(RewardCard, Component, CardRawImage, Card, NoCard)
};

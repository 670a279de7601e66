/*
 * Gives the first `stars` images the full picture and the others the empty one, so 2 fills two and
 * 0 none; `BattleStar` needs at least four entries.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/prelude.h"

// The four stars of a league rank.
class BattleStarCtrl : public Component {
public:
    std::array<TexturePtr, 2> StarSprite;  // empty, full
    std::vector<Ref<Image>> BattleStar;

    void Initial(int stars, Color color) {
        for (int index = 0; index < 4; ++index) {
            BattleStar.at(index)->Picture = StarSprite[index < stars ? 1 : 0];
            BattleStar.at(index)->Tint = color;
        }
    }

    ENGINE_MEMBERS(BattleStarCtrl, Component, StarSprite, BattleStar)
};

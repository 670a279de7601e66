#pragma once

#include <map>

#include "engine/prelude.h"
#include "visual_effects/card_effect_utils.h"

// What each effect name does, as data.
namespace Effect {

enum class Point { Start, End, Origin, BoardCentre, OwnHand, OpponentHand, DeadPile };

// Who gets a block's start, hit and end, one letter each: 's', 'h' and 'e' the caller's callback, '>' the recipe's next
// step, and '-' nobody. "s>-" tells the caller of its start and goes on at its hit.
using Wiring = std::string_view;

struct BlockUse {
    static constexpr int kNextAttackType = -1;

    const BlockSpawner* Spawner;
    int Type;
    Wiring Callbacks = "she";
    Point From = Point::Start, To = Point::End;
};

struct Shake {
    float Strength = 0, Seconds = 0.5f, Delay = 0;
    Wiring Callbacks = "---";
};

// A text of the effect word table on the hint overlay. Its dismissal counts as its hit.
struct Saying {
    enum class Style { None, ByTheGame, AtOpponent, AtStartPoint };
    Style How = Style::None;
    const char* WordId = "";
    Wiring Callbacks = "->-";
};

// Played in this order, all in one moment.
struct Step {
    const char* Sound = nullptr;
    Shake Quake;
    std::vector<BlockUse> Blocks;
    Saying Words;
};

using Recipe = std::vector<Step>;

inline constexpr std::string_view kCemeterySummon = "CemeterySummon";

const std::map<std::string, Recipe, std::less<>>& Recipes();

}  // namespace Effect

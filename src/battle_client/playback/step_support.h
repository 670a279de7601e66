#pragma once

// What the playback's steps share.

#include <memory>
#include <stdexcept>

#include "battle_board/board/desk_manager.h"
#include "battle_board/hud/game_ui_manager.h"
#include "battle_board/pieces/creature_card.h"
#include "battle_client/player.h"
#include "core/wrapping.h"
#include "shell/game.h"
#include "visual_effects/card_effect_utils.h"

namespace ClientCore::Playback {

// The message names something that is not there. Its step logs the text and is finished.
class BadMessage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Lets a step wait for a callback, which may come before the wait, more than once, or after the step is gone.
class Cue {
public:
    Action Callback() const {
        return [given = given_] { *given = true; };
    }
    Engine::Wait operator co_await() const {
        return Engine::Wait([given = given_] { return *given; });
    }

private:
    std::shared_ptr<bool> given_ = std::make_shared<bool>(false);
};

enum class Moment { Hit, End };

// A named effect as a step plays it. The empty name is no effect.
struct NamedEffect {
    std::string Name;
    Vec3 Start, End;
    std::optional<Side> Summoner;  // whose graveyard a creature may rise from
    Action OnStart, OnHit, OnEnd;

    void Play() const;
    // The cue is given at that moment of the effect, or at once when this name never comes to it.
    Cue PlayUntil(Moment moment) const;
};

// Holds the queue for as long as the scene lasts.
inline Engine::Wait Forever() {
    return Until([] { return false; });
}

// Throws for a place that is not on the board.
Ref<DeskControl> Cell(int row, int column);
inline Vec3 CellPoint(int row, int column) { return Cell(row, column)->Owner().Position(); }
inline Vec3 PiecePoint(Ref<CreatureCard> piece) { return piece->PosTF->Position(); }
// Just in front of whatever stands there.
inline Vec3 NumberPoint(Vec3 target) { return {Vec2(target), -10}; }

inline void PlayHitSound() { PlaySound("Sound_Combat_OnHit"); }
// Waits for a card's flight, then removes the card.
Routine RemoveAfter(Ref<Object> card, float seconds);

}  // namespace ClientCore::Playback

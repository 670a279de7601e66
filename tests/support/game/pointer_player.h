#pragma once

#include <functional>

#include "battle_client/player.h"
#include "core/random.h"
#include "tools/drive/driver.h"

namespace Testing {

// Plays the match of the scene "Game" with the pointer alone, in either play mode. It reads every hint, keeps its
// opening hand, plays whatever glows onto a lit target and attacks with everything, which wins the practice stages.
class PointerPlayer {
public:
    explicit PointerPlayer(Drive::Driver& driver, std::uint64_t seed = 1) : driver_(driver), random_(seed) {}

    bool Redraws = false;
    // Runs in every frame of a wait: the place to let an opponent move.
    std::function<void()> WhileWaiting;
    // Runs before every move, when all that has happened has been played back.
    std::function<void()> BeforeMove;

    // Up to the game-over screen. True when it won.
    bool PlayToTheEnd();
    // Presses that screen's button.
    void Leave() { driver_.Click("Result/Continue"); }

    // Until it may act and the playback has caught up. False once the match is over.
    bool WaitForMove();
    // One card, or else the skill. False when nothing can be played.
    bool PlaySomething();
    void EndTurn();

    // Empty until the scene has made it.
    static Ref<ClientCore::Player> Local();
    // Screen points: on the part of a hand card that its neighbour leaves free, and on a cell.
    static Vec2 PointOn(Ref<ClientCore::CardMainData> card);
    static Vec2 PointOfCell(int cell_id);

private:
    bool PlayOnto(Vec2 from, const KythCore::CardAssignResultClass* rule);

    Drive::Driver& driver_;
    Kyth::Random random_;
};

}  // namespace Testing

#pragma once

#include "app/game.h"
#include "engine/prelude.h"
#include "support/temp_folder.h"
#include "tools/drive/driver.h"

namespace Testing {

// Options for a test: a home of the test's own, and the fixture files under tests/fixtures laid over the resources.
// With an empty scene, none is loaded.
GameOptions TestOptions(const TempFolder& home, std::string scene, std::string language = "en");

namespace Detail {
struct SeededGame {
    SeededGame(const GameOptions& options, std::uint64_t seed);
    Game TheGame;
};
}  // namespace Detail

// The real game in a test, with seeded randomness. Nothing has loaded until the first Step, so a test may set up state
// before. A second one on the same home is a restart.
class DrivenGame : private Detail::SeededGame, public Drive::Driver {
public:
    explicit DrivenGame(const GameOptions& options, std::uint64_t seed = 1)
        : SeededGame(options, seed), Driver(TheGame.World(), seed) {}

    // Until the scene is loaded and the curtain is gone.
    void WaitForScreen(const std::string& scene);
};

// How many objects all scenes hold.
int CountObjects();

// Taps through narration and conversations until one of the scenes is on screen, and gives it.
std::string TapUntil(DrivenGame& game, const std::vector<std::string>& scenes);

}  // namespace Testing

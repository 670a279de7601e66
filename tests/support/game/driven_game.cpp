/*
 * Builds the real game for a test, with fixture files and fixed random seeds, and offers waits
 * that are based on the loaded scenes.
 */
#include "support/game/driven_game.h"

#include "shell/windows/window_utils.h"

namespace Testing {

GameOptions TestOptions(const TempFolder& home, std::string scene, std::string language) {
    GameOptions options{.Scene = std::move(scene), .Language = std::move(language), .Home = home.Path()};
    // The capture copies the default reader before the assignment replaces it. A fixture of the
    // same path wins; without one the built-in resource is read.
    options.ResourceReader = [built = options.ResourceReader](const std::string& path) {
        const auto fixture = Kyth::ReadFile(std::filesystem::path(KYTH_SOURCE_DIR) / "tests/fixtures" / path);
        return fixture ? fixture : built(path);
    };
    return options;
}

Detail::SeededGame::SeededGame(const GameOptions& options, std::uint64_t seed) : TheGame(options) {
    // Seeding after the game is built means that numbers drawn during construction do not shift
    // the sequence that a test gets.
    Kyth::RulesRandom().Seed(seed);
    Kyth::LooksRandom().Seed(seed);
}

void DrivenGame::WaitForScreen(const std::string& scene) {
    WaitUntil([&] { return Scenes::IsLoaded(scene) && !Scenes::IsLoaded("ChangeLoading"); }, "the screen " + scene);
}

int CountObjects() {
    int count = 0;
    for (const Ref<Object>& root : Scenes::Roots()) root->ForEachInTree([&](Object&) { ++count; });
    return count;
}

std::string TapUntil(DrivenGame& game, const std::vector<std::string>& scenes) {
    for (int taps = 0; taps < 1000; ++taps) {
        // The check comes before the tap, so a scene that is already there is returned without a
        // touch. If several are loaded, the first in the list wins.
        for (const std::string& scene : scenes) {
            if (Scenes::IsLoaded(scene) && !ClientCore::WindowUtils::IsChangingScreen()) return scene;
        }
        game.Tap("0,0");
    }
    std::string loaded;
    for (const auto& name : Scenes::LoadedNames()) loaded += name + " ";
    throw std::runtime_error("none of the scenes came: " + loaded);
}

}  // namespace Testing

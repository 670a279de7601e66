#include "support/game/driven_game.h"

namespace Testing {

GameOptions TestOptions(const TempFolder& home, std::string scene, std::string language) {
    GameOptions options{.Scene = std::move(scene), .Language = std::move(language), .Home = home.Path()};
    options.ResourceReader = [built = options.ResourceReader](const std::string& path) {
        const auto fixture = Kyth::ReadFile(std::filesystem::path(KYTH_SOURCE_DIR) / "tests/fixtures" / path);
        return fixture ? fixture : built(path);
    };
    return options;
}

Detail::SeededGame::SeededGame(const GameOptions& options, std::uint64_t seed) : TheGame(options) {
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

}  // namespace Testing

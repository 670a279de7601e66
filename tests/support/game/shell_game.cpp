/*
 * Lays a test's own files over the fixtures and resources and collects the names of the sounds
 * that are played.
 */
#include "support/game/shell_game.h"

namespace Testing {
namespace {

GameOptions OptionsFor(const TempFolder& home, const ShellGame::Setup& setup) {
    auto files = setup.Files;
    for (const std::string& scene : setup.EmptyScenes) files["scenes/" + scene + ".scene"] = "[]";
    GameOptions options = TestOptions(home, setup.Scene, setup.Language);
    options.Size = setup.Size;
    options.ResourceReader = [files, shipped = options.ResourceReader](const std::string& path) {
        // The first name in sorted order that ends the path wins, and an entry without content is
        // returned as it is, which makes the file appear missing.
        for (const auto& [name, content] : files) {
            if (path.ends_with(name)) return content;
        }
        return shipped(path);
    };
    return options;
}

}  // namespace

ShellGame::ShellGame(const Setup& setup) : DrivenGame(OptionsFor(*this, setup)) {
    AudioSource::OnAnyPlay().Add([sounds = sounds_](const AudioClip& clip) { sounds->push_back(clip.Name); });
}

}  // namespace Testing

/*
 * Runs the client in a window: it parses the options, opens the log, creates display, sound and
 * game, and lets the display run the world.
 */
#include "app/options.h"
#include "engine/audio/sound_card.h"
#include "engine/platform/display.h"

int main(int argc, char** argv) {
    CLI::App app("Kyth, a card battle game.", "kyth");
    GameOptions options;
    AddGameOptions(app, options);
    if (const auto exit_code = Kyth::ParseCommandLine(app, argc, argv)) return *exit_code;

    try {
        Kyth::Log::OpenFile(options.ProfileFolder() / "kyth.log");
        Engine::Display display(Engine::Display::Kind::Window, options.Size, "Kyth");
        const Engine::SoundCard sound;
        // Created last and so destroyed first, while sound and display still exist.
        Game game(options);
        Kyth::Log::Info("the window is open");
        display.Run(game.World());
    } catch (const std::exception& error) {
        std::cerr << "kyth: " << error.what() << '\n';
        return 1;
    }
}

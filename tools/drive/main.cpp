/*
 * Runs a driving script against the game and turns the outcome into an exit code. Once the script
 * is open and both generators are seeded, it builds the game and hands its world to a driver,
 * which takes one step before the first command is read.
 */
#include <fstream>

#include "app/game.h"
#include "app/options.h"
#include "core/files.h"
#include "tools/drive/driver.h"

int main(int argc, char** argv) {
    CLI::App app("Plays Kyth without a window, steered by a script (see docs/driving.md).", "kyth-drive");
    GameOptions options;
    AddGameOptions(app, options);
    std::uint64_t seed = 1;
    std::string script_path;
    bool verbose = false;
    app.add_option("--seed", seed, "Seeds the rules, the looks and the monkey")->capture_default_str();
    app.add_flag("--verbose", verbose, "Prints the game's log");
    app.add_option("script", script_path, "The script, or - for standard input")->required();
    if (const auto exit_code = Kyth::ParseCommandLine(app, argc, argv)) return *exit_code;

    try {
        std::ifstream file;
        if (script_path != "-") file.open(script_path);
        if (script_path != "-" && !file) throw std::runtime_error("cannot read " + script_path);
        if (verbose) Kyth::Log::SetConsoleLevel(Kyth::Log::Level::Info);
        Kyth::RulesRandom().Seed(seed);
        // Seeded before the game is constructed, so that draws made during its construction follow
        // the seed too.
        Kyth::LooksRandom().Seed(seed);

        Game game(options);
        Drive::Driver driver(game.World(), seed);
        driver.Step();
        driver.Run(script_path == "-" ? std::cin : file, std::cout);
    } catch (const std::exception& error) {
        std::cerr << "kyth-drive: " << error.what() << '\n';
        return 1;
    }
    // A script that ran to its end still fails if a fault was logged on the way.
    return Kyth::Log::FaultCount() == 0 ? 0 : 1;
}

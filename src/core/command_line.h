#pragma once

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

namespace Kyth {

// Parses the options. When the program should end here (after --help, or one line on a bad option), gives its exit
// code.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return 2;
    }
}

}  // namespace Kyth

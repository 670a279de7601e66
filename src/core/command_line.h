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
        // A stray option explains a missing argument better than the missing argument does.
        const std::vector<std::string> stray = app.remaining();
        const bool stray_first = dynamic_cast<const CLI::RequiredError*>(&error) && !stray.empty();
        std::cerr << app.get_name() << ": "
                  << (stray_first ? "the option " + stray.front() + " is not known" : std::string(error.what()))
                  << '\n';
        return 2;
    }
}

}  // namespace Kyth

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "core/files.h"
#include "core/text.h"
#include "support/temp_folder.h"

namespace {

struct Outcome {
    int ExitCode;
    std::string Output;
};

// Runs a shell command in the folder of the programs.
Outcome RunCommand(const std::string& command) {
    const Testing::TempFolder folder;
    const std::string output = (folder.Path() / "output").string();
    const int status = std::system(
        fmt::format("cd '{}/../bin' && ({}) >'{}' 2>&1", Kyth::ResourceFolder().string(), command, output).c_str());
    return {WEXITSTATUS(status), Kyth::ReadFile(output).value_or("")};
}

TEST(Programs, TheRealGameStartsAndQuitsCleanlyAndQuietly) {
    // The log opens before the window; the signal is a quit request only once the window is there. The sound goes
    // the ordinary way, which on a machine without a sound card must not speak on the terminal.
    const Outcome outcome = RunCommand(
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa ./kyth --profile test & "
        "until grep -qs 'window is open' \"$KYTH_HOME/profiles/test/kyth.log\" || ! kill -0 $!; do sleep 0.1; done; "
        "sleep 1; kill $!; wait $!");
    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_THAT(outcome.Output, testing::Not(testing::HasSubstr("fault")));
    EXPECT_THAT(outcome.Output, testing::Not(testing::HasSubstr("ALSA lib")));
}

TEST(Programs, ABadOptionGivesOneLine) {
    for (const char* command : {"./kyth --size 5", "./kyth --profile ../x", "./kyth --language xx", "./kyth-drive",
                                "./kyth-drive --scene Nowhere -", "./kyth-drive --what", "./kyth-packs --what",
                                "./kyth-content --what", "./kyth-standin --what", "./kyth-bench --what"}) {
        const Outcome outcome = RunCommand(command);
        EXPECT_NE(outcome.ExitCode, 0) << command;
        EXPECT_EQ(std::ranges::count(outcome.Output, '\n'), 1) << command << ": " << outcome.Output;
        if (std::string_view(command).ends_with("--what")) {
            EXPECT_THAT(outcome.Output, testing::HasSubstr("--what"));
        }
    }
}

}  // namespace

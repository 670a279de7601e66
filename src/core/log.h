#pragma once

#include <fmt/core.h>

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The process-wide log; safe to use from any thread.
//
// A *fault* is something that never happens in a healthy game: an exception caught at a callback, a resource that
// was needed and not found. Tests and the driver fail on one. Ordinary error lines are not faults.
namespace Kyth::Log {

enum class Level { Info, Warning, Error, Fault, Off };

struct Line {
    Level Severity;
    std::string Text;
};

void Write(Level level, std::string_view text);
// False when a line of that level would go nowhere, so that building its text can be skipped.
bool Wants(Level level);

// Lines of this level and above go to standard error (at first: faults).
void SetConsoleLevel(Level level);
// From now on every line also goes to this file, which is rotated when it grows large.
void OpenFile(const std::filesystem::path& path);

int FaultCount();

// Each takes a plain text, or a format with "{}" and its arguments.
template <Level kLevel>
struct Writer {
    void operator()(std::string_view text) const { Write(kLevel, text); }

    template <class First, class... Rest>
    void operator()(fmt::format_string<const First&, const Rest&...> format, const First& first,
                    const Rest&... rest) const {
        if (Wants(kLevel)) Write(kLevel, fmt::format(format, first, rest...));
    }
};
inline constexpr Writer<Level::Info> Info;
inline constexpr Writer<Level::Warning> Warning;
inline constexpr Writer<Level::Error> Error;
inline constexpr Writer<Level::Fault> Fault;

// Runs the action and turns an exception into a fault. False when it threw.
template <class Action>
bool Guard(std::string_view where, Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const std::exception& error) {
        Fault("{}: {}", where, error.what());
        return false;
    }
}

// Collects every line written while it lives.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<Line> Lines() const;
    std::vector<std::string> Texts(Level level) const;
    bool Contains(std::string_view fragment) const;

private:
    friend void Write(Level, std::string_view);
    std::vector<Line> lines_;
};

// The faults since the last call, oldest first (at most the first hundred). A test that expects one takes it here.
std::vector<std::string> TakeFaults();

}  // namespace Kyth::Log

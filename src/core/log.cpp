/*
 * Keeps one process-wide log state and hands each line to the captures, the log file and standard
 * error, as far as they want it. Writers first compare the level with an atomic threshold, without
 * locking, and take the mutex only for a line that passes. Opening a file, setting the console
 * level and adding or removing a capture recompute that threshold under the same mutex, so the
 * cheap test keeps in step with the outputs.
 */
#include "core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace Kyth::Log {
namespace {

constexpr std::size_t kMaxFileBytes = 4 << 20;
constexpr std::size_t kMaxKeptFaults = 100;

struct LevelStyle {
    const char* Label;
    spdlog::level::level_enum FileLevel;
};
// Indexed by the numeric value of Level, so the rows must keep the order of the enum.
constexpr LevelStyle kStyles[] = {{"info", spdlog::level::info},
                                  {"warning", spdlog::level::warn},
                                  {"error", spdlog::level::err},
                                  {"fault", spdlog::level::critical}};

struct State {
    std::mutex Mutex;
    Level ConsoleLevel = Level::Fault;
    // Read by Wants without the mutex; RefreshLowestWanted must follow each change to
    // ConsoleLevel, Captures or File.
    std::atomic<Level> LowestWanted = Level::Fault;
    std::atomic<int> FaultCount = 0;
    std::vector<std::string> Faults;
    // Not owned: a Capture enters its own address when constructed and erases it when destroyed.
    std::vector<Capture*> Captures;
    std::unique_ptr<spdlog::logger> File;

    void RefreshLowestWanted() {
        // A file or a capture takes lines of every level. Otherwise the console decides, capped at
        // Fault: with the console at Off, faults still pass and are counted.
        LowestWanted = File || !Captures.empty() ? Level::Info : std::min(ConsoleLevel, Level::Fault);
    }
};

// Never destroyed: objects with static lifetime may log while the process ends.
State& TheState() {
    static State* state = new State;
    return *state;
}

}  // namespace

bool Wants(Level level) { return level >= TheState().LowestWanted; }

void Write(Level level, std::string_view text) {
    // Off compares above every threshold, so Wants alone would let it through to index past the
    // end of kStyles.
    if (!Wants(level) || level == Level::Off) return;
    State& state = TheState();
    const LevelStyle& style = kStyles[static_cast<int>(level)];
    std::lock_guard lock(state.Mutex);
    if (level == Level::Fault) {
        ++state.FaultCount;
        // After 150 faults the count is 150, but 100 texts are kept.
        if (state.Faults.size() < kMaxKeptFaults) state.Faults.emplace_back(text);
    }
    for (Capture* capture : state.Captures) capture->lines_.push_back({level, std::string(text)});
    if (state.File) state.File->log(style.FileLevel, text);
    if (level >= state.ConsoleLevel) std::fputs(fmt::format("{}: {}\n", style.Label, text).c_str(), stderr);
}

void SetConsoleLevel(Level level) {
    State& state = TheState();
    std::lock_guard lock(state.Mutex);
    state.ConsoleLevel = level;
    state.RefreshLowestWanted();
}

void OpenFile(const std::filesystem::path& path) {
    std::unique_ptr<spdlog::logger> file;
    try {
        // The _st sink does no locking of its own and relies on Write holding the mutex.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path.string(), kMaxFileBytes, 1);
        file = std::make_unique<spdlog::logger>("kyth", std::move(sink));
    } catch (const spdlog::spdlog_ex& error) {
        std::fprintf(stderr, "warning: no log file: %s\n", error.what());
        // A file opened earlier stays in use.
        return;
    }
    file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
    file->flush_on(spdlog::level::info);

    State& state = TheState();
    std::lock_guard lock(state.Mutex);
    state.File = std::move(file);
    state.RefreshLowestWanted();
}

int FaultCount() { return TheState().FaultCount; }

std::vector<std::string> TakeFaults() {
    std::lock_guard lock(TheState().Mutex);
    // Only the texts are reset; FaultCount keeps its total.
    return std::exchange(TheState().Faults, {});
}

Capture::Capture() {
    std::lock_guard lock(TheState().Mutex);
    TheState().Captures.push_back(this);
    TheState().RefreshLowestWanted();
}

Capture::~Capture() {
    std::lock_guard lock(TheState().Mutex);
    std::erase(TheState().Captures, this);
    TheState().RefreshLowestWanted();
}

std::vector<Line> Capture::Lines() const {
    std::lock_guard lock(TheState().Mutex);
    // Copied under the lock, since another thread may be appending.
    return lines_;
}

std::vector<std::string> Capture::Texts(Level level) const {
    std::vector<std::string> texts;
    for (const Line& line : Lines()) {
        if (line.Severity == level) texts.push_back(line.Text);
    }
    return texts;
}

bool Capture::Contains(std::string_view fragment) const {
    return std::ranges::any_of(Lines(),
                               [&](const Line& line) { return line.Text.find(fragment) != std::string::npos; });
}

}  // namespace Kyth::Log

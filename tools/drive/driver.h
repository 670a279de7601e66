#pragma once

#include <functional>
#include <istream>
#include <stdexcept>

#include "core/random.h"
#include "engine/platform/display.h"
#include "engine/world.h"
#include "tools/drive/screen_reader.h"

namespace Drive {

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays the game as a person would, through the real pointer path, on a stepped clock of 60 frames a second. Frames are
// drawn only for shots. What cannot be done throws Failure. Targets are described in screen_reader.h.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit Driver(Engine::World& world, std::uint64_t seed = 1) : world_(world), random_(seed) {}

    // Around every step of the world, for a benchmark that draws and times each frame.
    std::function<void()> BeforeFrame, AfterFrame;

    void Step(int frames = 1);
    void Wait(float seconds);
    // Gives up after that much game time, but not before a server on this machine has had time to answer.
    void WaitUntil(const std::function<bool()>& condition, const std::string& what, float limit_seconds = 60);
    void WaitFor(const std::string& target);
    void WaitForScene(const std::string& name);

    bool Sees(const std::string& target) const { return Locate(target).has_value(); }
    void Expect(const std::string& target) const;
    void ExpectNo(const std::string& target) const;
    Engine::Vec2 PointOf(const std::string& target) const;
    Engine::Vec2 PointOf(Engine::Ref<Engine::Object> object) const;

    // Now, whatever covers it.
    void Tap(const std::string& target) { Tap(PointOf(target)); }
    // Once it is there, uncovered and at rest.
    void Click(const std::string& target);
    void Hold(const std::string& target, float seconds) { Hold(PointOf(target), seconds); }
    void Drag(const std::string& from, const std::string& to, float seconds = 0.4f) {
        Drag(PointOf(from), PointOf(to), seconds);
    }
    void Type(const std::string& text);
    // Random taps, holds and drags, mostly on things that take the pointer.
    void Monkey(int count);

    // The same by screen points, and their parts.
    void Tap(Engine::Vec2 point) { Hold(point, 3 * kFrameSeconds); }
    void Hold(Engine::Vec2 point, float seconds);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, float seconds = 0.4f);
    void Press(Engine::Vec2 point);
    void MoveTo(Engine::Vec2 point, float seconds = 0.3f);
    void Release();

    Engine::Screenshot Capture();
    void Shot(const std::filesystem::path& file) { Capture().SavePng(file); }

    // One command a line (see docs/driving.md). The first that fails, or causes a fault, throws with its line.
    void Run(std::istream& script, std::ostream& output);

private:
    void RunCommand(const std::vector<std::string>& words, std::ostream& output);

    Engine::World& world_;
    Kyth::Random random_;
    Engine::Vec2 pointer_{0};
    std::unique_ptr<Engine::Display> display_;
};

}  // namespace Drive

/*
 * Plays the game from a script or from code by feeding it pointer and text input and stepping the
 * world in frames of fixed length. Run reads the lines, RunCommand maps their words to methods,
 * and the gestures are built from Press, MoveTo and Release, which share the last pointer
 * position. Durations are counted in frames; real time enters through WaitUntil. Whatever goes
 * wrong is thrown, and Run adds the line number and ends the script there.
 */
#include "tools/drive/driver.h"

#include <charconv>
#include <thread>

#include "core/text.h"
#include "engine/input/pointer.h"
#include "engine/scene/scenes.h"

namespace Drive {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

// A wait runs at full speed for this long; whatever has not come by then may be waiting for the network.
constexpr int kHurriedFrames = 300;
constexpr auto kLeastRealWait = 10s;

// Rounds up, but forgives a rounding error of up to a thousandth of a frame: 30.0001 frames stay
// 30 instead of becoming 31.
int FramesIn(float seconds) { return static_cast<int>(std::ceil(seconds / Driver::kFrameSeconds - 1e-3f)); }

// Words part at spaces outside quotes, and keep their quotes.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    bool quoted = false, in_word = false;
    for (const char letter : line) {
        quoted ^= letter == '"';
        // A word begins where the state changes from outside to inside. A space within quotes
        // counts as inside, so `click "Play now"` gives two words.
        const bool was_in_word = std::exchange(in_word, letter != ' ' || quoted);
        if (in_word && !was_in_word) words.emplace_back();
        if (in_word) words.back() += letter;
    }
    if (quoted) throw Failure("a quote is not closed");
    return words;
}

std::optional<float> ParseNumber(const std::string& word) {
    float number = 0;
    const char* end = word.data() + word.size();
    // The whole word must be used up, so `2s` is no number. Written as a negated range, the test
    // refuses NaN too, and the upper bound keeps the cast to int for `monkey` in range.
    if (std::from_chars(word.data(), end, number).ptr != end || !(number >= 0 && number <= 1e7f)) return std::nullopt;
    return number;
}

float Number(const std::string& word) {
    if (const auto number = ParseNumber(word)) return *number;
    throw Failure(word + " is not a number");
}

}  // namespace

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (BeforeFrame) BeforeFrame();
        world_.Step(kFrameSeconds);
        if (AfterFrame) AfterFrame();
    }
}

void Driver::Wait(float seconds) { Step(FramesIn(seconds)); }

void Driver::WaitUntil(const std::function<bool()>& condition, const std::string& what, float limit_seconds) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; !condition(); ++frame) {
        // Failing takes both limits: the frames must be used up and ten real seconds gone, since
        // frames can run far faster than a network answers.
        if (frame > FramesIn(limit_seconds)) {
            if (std::chrono::steady_clock::now() - start > kLeastRealWait) throw Failure("waited in vain for " + what);
            std::this_thread::sleep_for(15ms);
        } else if (frame > kHurriedFrames) {
            std::this_thread::sleep_for(200us);
        }
        Step();
    }
}

void Driver::WaitFor(const std::string& target) {
    WaitUntil([&] { return Sees(target); }, target);
}

void Driver::WaitForScene(const std::string& name) {
    WaitUntil([&] { return Scenes::IsLoaded(name); }, "the scene " + name);
}

void Driver::Expect(const std::string& target) const { PointOf(target); }

void Driver::ExpectNo(const std::string& target) const {
    if (Sees(target)) throw Failure(target + " is on screen");
}

Vec2 Driver::PointOf(const std::string& target) const {
    if (const auto sighting = Locate(target)) return sighting->ScreenPoint;
    throw Failure(target + " is not on screen");
}

Vec2 Driver::PointOf(Ref<Object> object) const {
    if (const auto sighting = Locate(object)) return sighting->ScreenPoint;
    throw Failure(object->Path() + " is not on screen");
}

void Driver::Click(const std::string& target) {
    std::optional<Sighting> now;
    auto is_ready = [&] {
        // Each call keeps the sighting of the call before. Two in a row must lie less than 2
        // apart, so a target that is still sliding in is not tapped, and the first call cannot
        // succeed.
        const auto before = std::exchange(now, Locate(target));
        return before && now && now->Reachable && glm::distance(before->ScreenPoint, now->ScreenPoint) < 2;
    };
    WaitUntil(is_ready, target + " to be within reach");
    Tap(now->ScreenPoint);
}

void Driver::Press(Vec2 point) {
    Input::Press(pointer_ = point);
    Step();
}

void Driver::MoveTo(Vec2 point, float seconds) {
    const Vec2 from = pointer_;
    // At least one frame, so that the pointer arrives even when `seconds` is 0. In four frames it
    // reaches 0.25, 0.5, 0.75 and 1 of the way; measuring from the fixed start keeps rounding
    // errors from adding up.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Move(pointer_ = glm::mix(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

void Driver::Release() {
    Input::Release(pointer_);
    Step();
}

void Driver::Hold(Vec2 point, float seconds) {
    Press(point);
    Wait(seconds);
    Release();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void Driver::Type(const std::string& text) {
    if (!Input::TextEntryArea()) throw Failure("no input field is being edited");
    Input::Type(text);
    Step();
}

void Driver::Monkey(int count) {
    for (int i = 0; i < count; ++i) {
        const std::vector<Vec2> touchable = TouchablePoints();
        auto somewhere = [&] {
            if (!touchable.empty() && random_.Below(5) > 0) return touchable[random_.Below(std::ssize(touchable))];
            return Screen::Size() * Vec2{random_.Range(0.0f, 1.0f), random_.Range(0.0f, 1.0f)};
        };
        const Vec2 from = somewhere(), to = somewhere();
        const int dice = random_.Below(20);
        if (dice < 13) {
            Tap(from);
        } else if (dice < 14) {
            Hold(from, random_.Range(0.1f, 0.7f));
        } else {
            Drag(from, to, random_.Range(0.03f, 0.3f));
        }
        // The gesture may have opened a field. Type throws without one, hence the test.
        if (Input::TextEntryArea()) Type("名a<b>");
        Step(random_.Below(4) == 0 ? random_.Below(40) : 0);
    }
}

Screenshot Driver::Capture() {
    if (!display_) display_ = std::make_unique<Display>(Display::Kind::Offscreen, Options().WindowSize);
    return display_->Capture();
}

// `words` must not be empty, which Run ensures by skipping blank lines. `is` also compares the
// number of arguments, so a known command with too few or too many ends as "not a command".
void Driver::RunCommand(const std::vector<std::string>& words, std::ostream& output) {
    auto is = [&](std::string_view command, std::size_t arguments) {
        return words[0] == command && words.size() == arguments + 1;
    };
    if (is("wait", 2) && words[1] == "scene") return WaitForScene(words[2]);
    // A number is a time to wait; any other word names a target to wait for.
    if (is("wait", 1)) return ParseNumber(words[1]) ? Wait(Number(words[1])) : WaitFor(words[1]);
    if (is("tap", 1)) return Tap(words[1]);
    if (is("click", 1)) return Click(words[1]);
    if (is("hold", 2)) return Hold(words[1], Number(words[2]));
    if (is("drag", 2)) return Drag(words[1], words[2]);
    if (is("drag", 3)) return Drag(words[1], words[2], Number(words[3]));
    if (is("press", 1)) return Press(PointOf(words[1]));
    if (is("move", 1)) return MoveTo(PointOf(words[1]));
    if (is("release", 0)) return Release();
    // SplitWords keeps the quotes, and here they would be typed along with the text.
    if (is("type", 1)) return Type(Kyth::ReplaceAll(words[1], "\"", ""));
    if (is("expect", 1)) return Expect(words[1]);
    if (is("expect", 2) && words[1] == "no") return ExpectNo(words[2]);
    if (is("shot", 1)) return Shot(words[1]);
    if (is("monkey", 1)) return Monkey(static_cast<int>(Number(words[1])));
    if (!is("tree", 0)) throw Failure("not a command");
    output << DescribeScreen();
}

void Driver::Run(std::istream& script, std::ostream& output) {
    int number = 1;
    // The count rises in the loop header, so lines skipped by `continue` are still counted.
    for (std::string text; std::getline(script, text); ++number) {
        const std::string_view line = Kyth::Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            RunCommand(SplitWords(line), output);
            // A fault logged by this point fails the command, even if the command itself did what
            // was asked.
            if (const auto faults = Kyth::Log::TakeFaults(); !faults.empty()) throw Failure("fault: " + faults.front());
        } catch (const std::exception& error) {
            throw Failure(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}

}  // namespace Drive

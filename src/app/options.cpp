/*
 * Binds the command line to the game's options and checks values during parsing, so a bad one is
 * reported before a game is built.
 */
#include "app/options.h"

#include "core/text.h"

namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
    const auto sides = Kyth::Split(text, 'x');
    const glm::ivec2 size(Kyth::ParseInt(sides.front()).value_or(0), Kyth::ParseInt(sides.back()).value_or(0));
    // A side that is no number becomes 0 and is too small. "576" alone is both front and back, so
    // only the count of parts rejects it. As x may not exceed y, these limits bound both sides; a
    // square passes.
    if (sides.size() != 2 || size.x < kSmallestSide || size.x > size.y || size.y > kLargestSide) {
        throw CLI::ValidationError("--size", "expected a portrait size such as 576x1024");
    }
    return size;
}

std::string CheckProfileName(const std::string& name) {
    // The name becomes a single folder under "profiles", so "a/b" and "." are refused.
    const bool plain = Kyth::IsSafeRelativePath(name) && name.find('/') == std::string::npos && name != ".";
    return plain ? "" : "expected a plain name";
}

}  // namespace

void AddGameOptions(CLI::App& app, GameOptions& options) {
    app.add_option("--scene", options.Scene, "The first scene")->type_name("NAME")->capture_default_str();
    app.add_option("--language", options.Language, "Changes the stored language")
        ->type_name("CODE")
        ->check(CLI::IsMember({"cn", "cht", "jp", "en"}));
    app.add_option("--profile", options.Profile, "Whose stored settings and account to use")
        ->type_name("NAME")
        ->check(CheckProfileName)
        ->capture_default_str();
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.Size = ParseSize(text); },
           "The window's size in pixels (576x1024)")
        ->type_name("WxH");
}

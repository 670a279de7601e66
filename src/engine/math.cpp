/*
 * Parses colours and vectors from text and JSON, and converts between Euler angles and
 * quaternions. The JSON readers share ReadNumbers, which checks the length of a list and fills in
 * what it lacks; colours given as text go through Color::Parse. Parse reports bad text with an
 * empty result, and ReadJson turns that into a JsonError.
 */
#include "engine/math.h"

#include <charconv>

#include "core/json.h"

namespace Engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"white", "#ffffff"}, {"black", "#000000"},  {"red", "#ff0000"},     {"green", "#008000"},
    {"blue", "#0000ff"},  {"yellow", "#ffff00"}, {"orange", "#ffa500"},  {"purple", "#800080"},
    {"cyan", "#00ffff"},  {"grey", "#808080"},   {"clear", "#00000000"},
};

// Entries the list leaves out keep the value passed in numbers. As that is a Vec4, most must not
// exceed 4.
Vec4 ReadNumbers(const Kyth::JsonValue& value, std::size_t least, std::size_t most, Vec4 numbers) {
    const Kyth::JsonArray& items = Kyth::AsArray(value);
    if (items.size() < least || items.size() > most) {
        throw Kyth::JsonError("expected " + std::to_string(most) + " numbers");
    }
    for (int i = 0; i < std::ssize(items); ++i) Kyth::FromJsonValue(items[i], numbers[i]);
    return numbers;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, code] : kColorNames) {
        // A name is swapped for its code and then parsed like any other.
        if (text == name) text = code;
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    // A single digit is divided by 15 and a pair by 255, so "f" and "ff" both give 1. "#f80" gives
    // 1, 0.533 and 0, with opacity left at 1.
    const std::size_t digits = text.size() == 3 ? 1 : 2;
    float channels[] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned level = 0;
        if (std::from_chars(first, first + digits, level, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(level) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Quat FromAngles(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor turns first.
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin would give NaN.
    const float sin_x = glm::clamp(-m[2][1], -1.0f, 1.0f);
    Vec3 radians(std::asin(sin_x), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    // Looking straight up or down, y and z turn about the same axis: y takes all of it.
    if (std::abs(sin_x) > 0.99999f) radians = {radians.x, std::atan2(-m[0][2], m[0][0]), 0};
    // Brings -30 to 330. As x comes from asin, the angles may differ from those given to
    // FromAngles: (100, 0, 0) returns as (80, 180, 180), the same rotation.
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

void ReadJson(const Kyth::JsonValue& value, Color& out) {
    if (value.is_string()) {
        const auto color = Color::Parse(Kyth::AsText(value));
        if (!color) throw Kyth::JsonError(Kyth::PrintJson(value) + " is not a colour");
        out = *color;
    } else {
        // With three numbers the opacity stays 1.
        const Vec4 channels = ReadNumbers(value, 3, 4, Vec4(1));
        out = {channels.r, channels.g, channels.b, channels.a};
    }
}

}  // namespace Engine

namespace glm {
void ReadJson(const Kyth::JsonValue& value, vec2& out) { out = Engine::ReadNumbers(value, 2, 2, vec4(0)); }
void ReadJson(const Kyth::JsonValue& value, vec3& out) { out = Engine::ReadNumbers(value, 2, 3, vec4(0)); }
void ReadJson(const Kyth::JsonValue& value, vec4& out) { out = Engine::ReadNumbers(value, 4, 4, vec4(0)); }
}  // namespace glm

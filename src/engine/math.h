#pragma once

#include <boost/json/value.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

// x runs right, y up and z away from the viewer. Angles are in degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Red, green, blue and opacity from 0 to 1; the colour is not multiplied by the opacity.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // "#rgb", "#rrggbb", "#rrggbbaa" or one of a few names such as "red".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

inline float Lerp(float from, float to, float t) { return from + (to - from) * t; }
inline Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

struct Rect {
    Vec2 Min, Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    // The point at these fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
    bool IsEmpty() const { return !(Max.x > Min.x && Max.y > Min.y); }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool operator==(const Rect&) const = default;
};
inline const Rect kUnitRect{{0, 0}, {1, 1}};

struct Ray {
    Vec3 Origin;
    Vec3 Direction;

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

// Euler angles turn about z first, then x, then y.
Quat FromAngles(Vec3 degrees);
Vec3 ToAngles(Quat rotation);  // each from 0 to below 360

// In files a colour is a text or [r, g, b, a], and a vector a list whose missing z is 0.
void ReadJson(const boost::json::value& value, Color& out);

}  // namespace Engine

namespace glm {
void ReadJson(const boost::json::value& value, vec2& out);
void ReadJson(const boost::json::value& value, vec3& out);
void ReadJson(const boost::json::value& value, vec4& out);
}  // namespace glm

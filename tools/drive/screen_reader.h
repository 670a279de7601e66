#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

// What a player would see on screen. A *target* is an object's name or the end of its path, a part of a visible text
// in double quotes, or "X,Y" in world units.
namespace Drive {

struct Sighting {
    Engine::Ref<Engine::Object> What;  // empty for "X,Y"
    Engine::Vec2 ScreenPoint;
    bool Reachable = false;  // a press there arrives at it
};

// Of several matches, a reachable one, then the one in front.
std::optional<Sighting> Locate(const std::string& target);
std::optional<Sighting> Locate(Engine::Ref<Engine::Object> object);

// One line for each thing that is drawn or takes the pointer, back to front: path, rectangle, text.
std::string DescribeScreen();
std::vector<std::string> VisibleTexts();
// The paths of visible texts that do not fit their rectangles.
std::vector<std::string> OverflowingTexts();
// A point on each thing that takes the pointer.
std::vector<Engine::Vec2> TouchablePoints();

Engine::Vec2 WorldToScreen(Engine::Vec2 world_point);

}  // namespace Drive

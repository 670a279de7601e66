#pragma once

#include <queue>
#include <string>

#include "engine/prelude.h"

// Small tools that all screens share. Screen points are the pointer's.
namespace ToolScript {

// Where the camera's ray through the point meets the plane z = 0. Between two screens, when there is no main camera,
// the screen is taken as flat.
Vec3 GetWorldPos(Vec2 screen_point, Ref<Camera> camera = Camera::Main());
// The point that lies `screen_point.z` further along that ray.
Vec3 GetWorldPos(Vec3 screen_point, Ref<Camera> camera);
// The object of the frontmost collider there.
Ref<Object> PickObject(Vec2 screen_point);

// Loads a scene in place of all others, without the curtain.
void OnCloseScene(const std::string& scene);
void OnCloseScene(int scene_number);  // counts the game's first scenes, from "ModeSelect" on
Routine OnCloseSceneAsync(std::string scene);

inline void ToSleep(Ref<Object> object) { object->SetActive(false); }
inline void ToWakeUp(Ref<Object> object) { object->SetActive(true); }
Routine ToWaitSleep(Ref<Object> object);  // at the end of the frame

inline Ref<Object> CreatObject(Ref<Object> source) { return Object::Copy(source); }
Ref<Object> CreatObject(Vec3 position, Ref<Object> source);  // unrotated

using ObjectQueue = std::queue<Ref<Object>>;
// The queue's first object, activated, or else a new copy.
Ref<Object> ObjectReUse(ObjectQueue& queue, Ref<Object> source);
Ref<Object> ObjectReUse(Vec3 position, ObjectQueue& queue, Ref<Object> source);
// Deactivates the object and queues it for reuse. Always false, for the caller's "in use" flag.
bool ObjectRecovery(ObjectQueue& queue, Ref<Object> object);

// Degrees from straight up, clockwise.
inline float PointRotation(Vec2 from, Vec2 to) { return glm::degrees(std::atan2(to.x - from.x, to.y - from.y)); }
// Writes the text one character at a time, waiting after each.
Routine WordToChar(Ref<Text> label, std::string text, float step_seconds);
inline void Swap(int& a, int& b) { std::swap(a, b); }

}  // namespace ToolScript

// The coordinate of a cell of the battle board.
struct MapClass {
    int x = 0;
    int y = 0;

    bool operator==(const MapClass&) const = default;
    bool Equals(const MapClass& other) const { return *this == other; }
    bool Equals(int other_x, int other_y) const { return Equals({other_x, other_y}); }
    void Set(const MapClass& other) { *this = other; }
    void Set(int new_x, int new_y) { Set({new_x, new_y}); }
};

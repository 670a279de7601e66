#pragma once

#include "engine/math.h"

namespace Engine {

// How a camera or a canvas maps the world onto the screen.
struct View {
    Mat4 WorldToClip{1};

    Vec2 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 screen_point) const;
    // Where the ray through the screen point meets the plane of that z.
    Vec3 ScreenToWorld(Vec2 screen_point, float z = 0) const;
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/material.h"

namespace Engine {

struct Vertex {
    Vec4 Position;  // clip space
    Vec2 Uv;
    std::array<std::uint8_t, 4> Tint;  // premultiplied; no alpha at all makes it additive
};

// A run of quads that one draw call can show.
struct Batch {
    TexturePtr MainTexture;  // white when null
    const Material* Custom;  // null unless it has a shader
    Rect Clip;               // in window pixels
    int FirstQuad = 0;
    int QuadCount = 0;
};

// One frame as plain data, ready for the graphics card. It lasts until the world steps again.
struct DrawList {
    // Fills the list with the world as it is now, for a window of that many pixels.
    void Build(glm::ivec2 window_size);

    glm::ivec2 WindowSize{0};
    std::vector<Vertex> Vertices;  // four a quad: bottom left, bottom right, top right, top left
    std::vector<Batch> Batches;
};

}  // namespace Engine

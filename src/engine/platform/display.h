#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/draw_list.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class GlRenderer;
class World;

// The pixels of one frame, RGBA, top row first.
struct Screenshot {
    glm::ivec2 Size{0};
    std::vector<std::uint8_t> Pixels;

    Color At(glm::ivec2 pixel) const;
    void SavePng(const std::filesystem::path& path) const;  // throws
};

// Where the world is shown: a window that keeps its aspect, or a surface that needs no desktop.
class Display {
public:
    enum class Kind { Window, Offscreen };

    // A window is made smaller if the desktop needs it. Throws when there is nothing to draw on.
    Display(Kind kind, glm::ivec2 size, const std::string& title = {});
    ~Display();

    // Steps and shows the world in real time, until the window is closed or the game asks to quit.
    void Run(World& world);
    // Draws the world as it is now and waits until the picture is finished.
    void Draw();
    Screenshot Capture();

private:
    // The largest part of the window that has the game's aspect, in pixels.
    Rect PictureArea() const;
    Vec2 ToScreen(int x, int y) const;
    void Handle(const SDL_Event& event);
    void FollowRequests();
    void Close();

    glm::ivec2 size_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    DrawList list_;
    bool keeping_awake_ = true;
    bool entering_text_ = true;
};

}  // namespace Engine

#pragma once

#include <filesystem>
#include <memory>
#include <typeindex>

#include "core/key_value_file.h"
#include "engine/math.h"
#include "engine/resources/resources.h"

namespace Engine {

struct WorldSystems;

struct WorldOptions {
    Resources::Reader ResourceReader;
    std::filesystem::path HomeFolder;     // holds what all profiles share
    std::filesystem::path ProfileFolder;  // holds the preferences
    glm::ivec2 WindowSize{576, 1024};     // only its aspect matters to the game
};

// The running engine: scenes, tweens, routines, pointer and clock. It needs no window; a Display shows it. There is
// one at a time, everything that the game creates ends with it, and the next one starts afresh.
class World {
public:
    explicit World(WorldOptions options);
    ~World();

    // One frame: pointer events, scene arrivals, starts, fixed steps, updates, tweens, routines, late updates,
    // end-of-frame routines, destruction.
    void Step(float seconds);

private:
    std::unique_ptr<WorldSystems> systems_;
};

namespace Time {
double Now();   // seconds since the world began, as of this frame
float Delta();  // seconds since the frame before
long long Frame();
}  // namespace Time

// The game sees a screen of this height whatever the window's size. Screen points count from the bottom left.
namespace Screen {
inline constexpr float kHeight = 2048;
inline constexpr float kWorldHeight = 1024;
float Aspect();  // width by height
inline Vec2 Size() { return {kHeight * Aspect(), kHeight}; }
}  // namespace Screen

// What the game asks of the program around it.
struct HostRequests {
    int FrameRate = 60;
    bool KeepAwake = false;
    bool Quit = false;
};
HostRequests& Host();

Resources& BuiltInResources();
Kyth::Preferences& Preferences();
const WorldOptions& Options();

namespace Detail {
std::shared_ptr<void>& SharedSlot(std::type_index type);
}

// The world's one T, made at first use: the home of plain singletons and of what would otherwise be static state.
// If T has an Initialize(), it runs once T is registered and so may reach other singletons that reach back.
template <class T>
T& Shared() {
    std::shared_ptr<void>& slot = Detail::SharedSlot(typeid(T));
    if (!slot) {
        const auto made = std::make_shared<T>();
        slot = made;
        if constexpr (requires { made->Initialize(); }) made->Initialize();
    }
    return *static_cast<T*>(slot.get());
}

}  // namespace Engine

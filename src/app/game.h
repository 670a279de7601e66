#pragma once

#include <filesystem>
#include <string>

#include "core/files.h"
#include "engine/world.h"

struct GameOptions {
    std::string Scene = "ModeSelect";
    std::string Language;  // written to the stored setting unless empty
    std::string Profile = "default";
    glm::ivec2 Size{576, 1024};
    std::filesystem::path Home = Kyth::HomeFolder();
    Engine::Resources::Reader ResourceReader = Engine::Resources::FolderReader(Kyth::ResourceFolder());

    std::filesystem::path ProfileFolder() const { return Home / "profiles" / Profile; }
};

// The whole client without its window: a world that knows every component and loads the first scene at its first step.
class Game {
public:
    // Throws when there is no such scene.
    explicit Game(const GameOptions& options);

    Engine::World& World() { return world_; }

private:
    Engine::World world_;
};

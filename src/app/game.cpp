#include "app/game.h"

#include "app/components.h"
#include "engine/scene/scenes.h"

Game::Game(const GameOptions& options)
    : world_({options.ResourceReader, options.Home, options.ProfileFolder(), options.Size}) {
    RegisterGameComponents();
    if (!options.Language.empty()) {
        Engine::Preferences().SetString("user_application_Language_20190502", options.Language);
        Engine::Preferences().Save();
    }
    if (options.Scene.empty()) return;
    if (!Engine::BuiltInResources().ReadFile("scenes/" + options.Scene + ".scene")) {
        throw std::runtime_error("there is no scene \"" + options.Scene + "\"");
    }
    Engine::Scenes::Load(options.Scene, Engine::LoadMode::Single);
}

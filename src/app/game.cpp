/*
 * Sets up the client's world: components are registered and the language is stored before the
 * first scene is requested.
 */
#include "app/game.h"

#include "app/components.h"
#include "engine/scene/scenes.h"
#include "shell/application/application_manager.h"
#include "shell/application/player_prefs_manager.h"

Game::Game(const GameOptions& options)
    : world_({options.ResourceReader, options.Home, options.ProfileFolder(), options.Size}) {
    RegisterGameComponents();
    if (!options.Language.empty()) PlayerPrefsManager::Set_application_language_guid(options.Language);
    ApplicationManager::Instance();  // it follows the scenes from the first one on
    // An empty name leaves the world without a scene.
    if (options.Scene.empty()) return;
    // Makes a mistyped name fail here in the constructor, with the name in the message.
    if (!Engine::BuiltInResources().ReadFile("scenes/" + options.Scene + ".scene")) {
        throw std::runtime_error("there is no scene \"" + options.Scene + "\"");
    }
    Engine::Scenes::Load(options.Scene, Engine::LoadMode::Single);
}

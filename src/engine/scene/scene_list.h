#pragma once

#include "engine/scene/scenes.h"

namespace Engine {

// Owns every object: each scene, the persistent objects and the templates hang from a hidden root of their own.
class SceneList {
public:
    SceneList();

    SceneLoad Load(std::string name, LoadMode mode);
    void FinishLoads();
    bool Unload(std::string_view name);
    void UnloadEverything();
    void FreeUnloaded() { std::exchange(unloaded_, {}); }

    Object* FindRoot(std::string_view name) const;
    std::string ActiveName() const { return active_ ? active_->Name : ""; }
    void SetActive(Ref<Object> root);

    Object& RootForNewObjects() const;
    Object& PersistentRoot() const { return *persistent_; }
    Object& TemplateRoot() const { return *templates_; }
    // In the order they were loaded, the persistent root last.
    std::vector<Object*> LiveRoots() const;

    Event<const std::string&> OnLoaded, OnActiveChanged;

private:
    static std::unique_ptr<Object> MakeRoot(std::string name, bool active);
    void Arrive(SceneLoad::State& load);
    void UnloadRoot(Object& root);

    std::vector<std::unique_ptr<Object>> scenes_, unloaded_;
    std::unique_ptr<Object> persistent_, templates_;
    std::vector<std::shared_ptr<SceneLoad::State>> loads_;
    Ref<Object> active_, waking_;
};

}  // namespace Engine

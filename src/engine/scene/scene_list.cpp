/*
 * Owns the trees of objects and takes scenes in and out of them. Load only queues a request;
 * FinishLoads later passes it to Arrive, which builds the scene under an inactive root, then lists
 * it, activates it and raises the events. UnloadRoot moves a root to unloaded_ before destroying
 * its objects, so their memory stays until FreeUnloaded and callbacks can still run on it. The
 * functions in Scenes work on the list held by the world's systems.
 */
#include "engine/scene/scene_list.h"

#include "engine/resources/object_file.h"
#include "engine/world.h"
#include "engine/world_systems.h"

namespace Engine {

void SceneLoad::Hold(bool held) const {
    if (state_) state_->Held = held;
}

void SceneLoad::Cancel() const {
    if (state_) state_->Done = true;
}

SceneList::SceneList() : persistent_(MakeRoot("", true)), templates_(MakeRoot("", false)) {}

std::unique_ptr<Object> SceneList::MakeRoot(std::string name, bool active) {
    std::unique_ptr<Object> root(new Object(std::move(name)));
    root->active_ = root->active_in_hierarchy_ = active;
    return root;
}

SceneLoad SceneList::Load(std::string name, LoadMode mode) {
    return SceneLoad(loads_.emplace_back(std::make_shared<SceneLoad::State>(std::move(name), mode)));
}

void SceneList::FinishLoads() {
    // Works on a copy, as callbacks may queue further loads; those wait for the next call.
    for (const auto& load : std::vector(loads_)) {
        if (!load->Done && !load->Held) Arrive(*load);
        // Runs after each load, so that routines waiting on one scene go on before the next
        // arrives.
        Systems().Routines.Resume(Wait::Phase::AfterLoad);
    }
    std::erase_if(loads_, [](const auto& load) { return load->Done; });
}

void SceneList::Arrive(SceneLoad::State& load) {
    // Set before reading, so that a scene that fails to load counts as done as well.
    load.Done = true;
    std::unique_ptr<Object> built = MakeRoot(load.Name, false);
    // The scene is read in full before any other is unloaded: a broken file leaves the present
    // ones in place.
    if (!Kyth::Log::Guard("scene load", [&] { ReadScene(BuiltInResources(), "scenes/" + load.Name, *built); })) return;

    while (load.Mode == LoadMode::Single && !scenes_.empty()) UnloadRoot(*scenes_.back());
    const Ref<Object> root = scenes_.emplace_back(std::move(built)).get();
    load.Arrived = true;
    if (load.Mode == LoadMode::Single) active_ = root;
    // Until this is reset, new root objects go into the arriving scene, even when another one is
    // active.
    waking_ = root;
    root->SetActive(true);
    waking_ = nullptr;
    if (load.Mode == LoadMode::Single) OnActiveChanged(load.Name);
    OnLoaded(load.Name);
}

bool SceneList::Unload(std::string_view name) {
    Object* root = FindRoot(name);
    if (root) UnloadRoot(*root);
    return root != nullptr;
}

// The scene leaves the list before its callbacks run, so that they may unload or load the same name again.
void SceneList::UnloadRoot(Object& root) {
    const auto entry = std::ranges::find(scenes_, &root, &std::unique_ptr<Object>::get);
    unloaded_.push_back(std::move(*entry));
    scenes_.erase(entry);
    const bool was_active = active_ == &root;
    if (was_active) active_ = nullptr;
    if (waking_ == &root) waking_ = nullptr;
    Systems().Life.DestroyNow(root);
    // A callback may have made another scene active, which raised its own event; the empty name is
    // sent only if none is active now.
    if (was_active && !active_) OnActiveChanged("");
}

void SceneList::UnloadEverything() {
    // Listeners are dropped first, so that they do not hear of the unloads below.
    OnActiveChanged.Clear();
    while (!scenes_.empty()) UnloadRoot(*scenes_.back());
    // A destroy callback may bring a singleton back; what is made from here on never wakes.
    auto last = std::exchange(persistent_, MakeRoot("", false));
    Systems().Life.DestroyNow(*last);
    unloaded_.push_back(std::move(last));
    persistent_->children_.clear();
}

Object* SceneList::FindRoot(std::string_view name) const {
    const auto entry = std::ranges::find_if(scenes_, [&](const auto& root) { return root->Name == name; });
    return entry == scenes_.end() ? nullptr : entry->get();
}

void SceneList::SetActive(Ref<Object> root) {
    if (std::exchange(active_, root) != root) OnActiveChanged(ActiveName());
}

Object& SceneList::RootForNewObjects() const {
    if (waking_) return *waking_;
    if (active_) return *active_;
    return scenes_.empty() ? *persistent_ : *scenes_.back();
}

std::vector<Object*> SceneList::LiveRoots() const {
    std::vector<Object*> roots;
    for (const auto& root : scenes_) roots.push_back(root.get());
    roots.push_back(persistent_.get());
    return roots;
}

namespace Scenes {

SceneLoad Load(std::string name, LoadMode mode) { return Systems().Scenes.Load(std::move(name), mode); }
bool Unload(std::string name) { return Systems().Scenes.Unload(name); }
bool IsLoaded(std::string_view name) { return Systems().Scenes.FindRoot(name) != nullptr; }
std::string ActiveName() { return Systems().Scenes.ActiveName(); }
Event<const std::string&>& OnLoaded() { return Systems().Scenes.OnLoaded; }
Event<const std::string&>& OnActiveChanged() { return Systems().Scenes.OnActiveChanged; }

std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (const Object* root : Systems().Scenes.LiveRoots()) names.push_back(root->Name);
    // LiveRoots puts the persistent root last, and that one is not a loaded scene.
    names.pop_back();
    return names;
}

bool SetActive(std::string_view name) {
    Object* root = Systems().Scenes.FindRoot(name);
    if (root) Systems().Scenes.SetActive(root);
    return root != nullptr;
}

std::vector<Ref<Object>> Roots() {
    std::vector<Ref<Object>> roots;
    for (const Object* scene : Systems().Scenes.LiveRoots()) {
        for (const auto& root : scene->ChildList()) roots.emplace_back(root.get());
    }
    return roots;
}

Ref<Object> Find(std::string_view name_or_path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is the name;
    // "House/Door" gives "Door".
    const std::string_view name = name_or_path.substr(name_or_path.rfind('/') + 1);
    // The leading slash makes a match begin at a whole name: "House/Door" does not find
    // "TreeHouse/Door".
    const std::string ending = "/" + std::string(name_or_path);
    Ref<Object> found;
    for (const Ref<Object>& root : Roots()) {
        root->ForEachInTree([&](Object& object) {
            if (found || object.Name != name || !object.IsActiveInHierarchy()) return;
            if (("/" + object.Path()).ends_with(ending)) found = object;
        });
    }
    return found;
}

}  // namespace Scenes
}  // namespace Engine

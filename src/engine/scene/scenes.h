#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace Engine {

enum class LoadMode {
    Additive,
    Single,  // unloads every other scene and becomes the active one
};

// A scene on its way in. It arrives at the start of a later frame: its components wake in file order, the
// scene-loaded event is raised, routines that co_await this go on, and only then do its components start.
class SceneLoad {
public:
    struct State {
        std::string Name;
        LoadMode Mode = LoadMode::Additive;
        bool Held = false, Done = false, Arrived = false;
    };

    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}

    // Also true when it was cancelled or its file is broken, which is a fault.
    bool IsDone() const { return !state_ || state_->Done; }
    bool HasArrived() const { return state_ && state_->Arrived; }
    float Progress() const { return IsDone() ? 1 : 0.9f; }
    // A held scene does not arrive until it is released.
    void Hold(bool held) const;
    void Cancel() const;

    Wait operator co_await() const {
        return Wait([self = *this] { return self.IsDone(); }, Wait::Phase::AfterLoad);
    }

private:
    std::shared_ptr<State> state_;
};

// The loaded scenes, by name. A scene "X" is the resource "scenes/X".
namespace Scenes {

SceneLoad Load(std::string name, LoadMode mode = LoadMode::Additive);
// Runs the disable and destroy callbacks at once. False when no such scene is loaded.
bool Unload(std::string name);
bool IsLoaded(std::string_view name);
std::vector<std::string> LoadedNames();

// The scene that new root objects go into. Empty from its unload until another is made active; meanwhile they go into
// the scene that was loaded last.
std::string ActiveName();
// False when no such scene is loaded.
bool SetActive(std::string_view name);

Event<const std::string&>& OnLoaded();
Event<const std::string&>& OnActiveChanged();  // with the new active scene's name

// The first active object in any scene with that name, or whose path ends with "Parent/Name".
Ref<Object> Find(std::string_view name_or_path);
// The root objects of all scenes, the persistent ones last.
std::vector<Ref<Object>> Roots();

// Every such component on an active object.
template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& root : Roots()) {
        for (const Ref<T>& component : root->GetAllInChildren<T>()) {
            if (component->Owner().IsActiveInHierarchy()) found.push_back(component);
        }
    }
    return found;
}

template <class T>
Ref<T> FindFirst() {
    const auto all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace Scenes

// For a singleton component's Instance(): when `slot` is empty, fills it with a T on a new persistent object. The slot
// is set before the component wakes, so singletons may reach each other while waking.
template <class T>
T& PersistentSingleton(Ref<T>& slot, std::string object_name) {
    if (!slot) {
        const Ref<Object> object = Object::Create(std::move(object_name));
        object->MakePersistent();
        object->SetActive(false);
        slot = object->Add<T>();
        object->SetActive(true);
    }
    return *slot;
}

}  // namespace Engine

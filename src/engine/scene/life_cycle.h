#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace Engine {

// Calls the components' callbacks in their order, and carries out destruction.
class LifeCycle {
public:
    // Wakes, enables or disables the component to match its switch and its object.
    void Refresh(Component& component);
    void StartAll();
    void StartComponentsOf(Object& object);

    void FixedUpdate() { CallRunning("fixed update", &Component::OnFixedUpdate); }
    void Update() { CallRunning("update", &Component::OnUpdate); }
    void LateUpdate() { CallRunning("late update", &Component::OnLateUpdate); }
    void AnnounceQuit();

    void DestroyLater(Ref<Entity> object_or_component, float after_seconds);
    // Runs the callbacks and empties the Refs now; the memory lasts until FreeDestroyed.
    void DestroyNow(Object& object);
    void DestroyDue();
    void FreeDestroyed();

private:
    struct Doomed {
        Ref<Entity> Target;
        double Time;
    };

    static void Start(Component& component);
    void CallRunning(const char* what, void (Component::*callback)());
    void End(const std::vector<Ref<Component>>& components);
    void DestroyNow(Component& component);

    std::vector<Ref<Component>> woken_;
    std::vector<Doomed> doomed_;
    std::vector<std::unique_ptr<Entity>> destroyed_;
};

}  // namespace Engine

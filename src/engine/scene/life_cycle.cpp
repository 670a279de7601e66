/*
 * Takes components through waking, enabling, starting, the frame callbacks, disabling and the end,
 * using flags on each component to tell what it has already been through. Refresh enters a
 * component in woken_, the list that the frame callbacks walk. Objects and components due for
 * destruction pass from doomed_ through End, which runs their callbacks, to destroyed_, which
 * keeps their memory until FreeDestroyed. Callbacks may add, disable or destroy things, so the
 * loops test handles and flags anew instead of trusting earlier answers.
 */
#include "engine/scene/life_cycle.h"

#include "engine/world.h"

namespace Engine {

void LifeCycle::Refresh(Component& component) {
    auto is_in_play = [&] { return component.owner_->active_in_hierarchy_ && !component.ending_; };
    // The flag is set before OnWake runs, so a Refresh from inside that callback cannot wake the
    // component again.
    if (is_in_play() && !std::exchange(component.woken_, true)) {
        woken_.emplace_back(component);
        component.Guarded("wake", [&] { component.OnWake(); });
    }

    // Asked again because OnWake may have switched the component or its object off, in which case
    // OnEnable is not called.
    const bool running = is_in_play() && component.enabled_;
    if (std::exchange(component.running_, running) == running) return;
    if (running) {
        component.Guarded("enable", [&] { component.OnEnable(); });
    } else {
        component.Guarded("disable", [&] { component.OnDisable(); });
    }
}

void LifeCycle::Start(Component& component) {
    // A component that is not running keeps its OnStart for later. The test of running_ comes
    // first so that the flag is not used up too early.
    if (!component.running_ || std::exchange(component.started_, true)) return;
    component.Guarded("start", [&] { component.OnStart(); });
}

// These loops go by index because callbacks add to the lists.
void LifeCycle::StartAll() {
    for (std::size_t i = 0; i < woken_.size(); ++i) {
        if (Component* component = woken_[i].Get()) Start(*component);
    }
}

void LifeCycle::StartComponentsOf(Object& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) Start(*object.components_[i]);
}

void LifeCycle::CallRunning(const char* what, void (Component::*callback)()) {
    // The count is taken once, so components woken by a callback wait for the next call. If there
    // are three and one of them wakes a fourth, the fourth is left out this time.
    for (std::size_t i = 0, count = woken_.size(); i < count; ++i) {
        Component* component = woken_[i].Get();
        if (!component) continue;
        Start(*component);
        if (component->running_) component->Guarded(what, [&] { (component->*callback)(); });
    }
}

void LifeCycle::AnnounceQuit() {
    // Walks a copy, because OnQuit may wake components, and growing woken_ would invalidate the
    // loop's iterators.
    for (const Ref<Component>& component : std::vector(woken_)) {
        if (component) component->Guarded("quit", [&] { component->OnQuit(); });
    }
}

void LifeCycle::DestroyLater(Ref<Entity> object_or_component, float after_seconds) {
    doomed_.push_back({object_or_component, Time::Now() + after_seconds});
}

// All are disabled before the first is told of its end, and all can still reach each other meanwhile.
void LifeCycle::End(const std::vector<Ref<Component>>& components) {
    // The mark makes Refresh count the component as out of play, and makes a DestroyNow called
    // from a callback return without ending it twice.
    for (const Ref<Component>& component : components) component->ending_ = true;
    for (const Ref<Component>& component : components) {
        if (component) Refresh(*component);
    }
    for (const Ref<Component>& handle : components) {
        Component* component = handle.Get();
        // A component that never woke gets no OnDestroy.
        if (component && component->woken_) component->Guarded("destroy", [&] { component->OnDestroy(); });
    }
}

void LifeCycle::DestroyNow(Object& object) {
    if (object.ending_) return;
    std::vector<Ref<Component>> components;
    object.ForEachInTree([&](Object& member) {
        member.ending_ = true;
        member.active_in_hierarchy_ = false;
        for (const auto& component : member.components_) {
            // One that is already ending is having its callbacks run by a call further up the
            // stack.
            if (!component->ending_) components.emplace_back(component.get());
        }
    });
    End(components);

    if (!object.IsAlive()) return;  // a callback unloaded the whole scene
    object.ForEachInTree([](Object& member) {
        for (const auto& component : member.components_) component->Retire();
        member.Retire();
    });
    if (object.parent_) destroyed_.push_back(object.LeaveParent());
}

void LifeCycle::DestroyNow(Component& component) {
    if (component.ending_) return;
    End({component});
    component.Retire();
    auto& siblings = component.owner_->components_;
    const auto entry = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    destroyed_.push_back(std::move(*entry));
    siblings.erase(entry);
}

void LifeCycle::DestroyDue() {
    // The tolerance allows for rounding: an entry for 2.0 is already due at 1.999995.
    auto is_due = [](const Doomed& entry) { return entry.Time <= Time::Now() + 1e-5; };
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        if (!is_due(doomed_[i])) continue;
        // Copied out of the list, because callbacks run by DestroyNow may call DestroyLater and
        // reallocate doomed_. Entries added that way are reached by this same loop.
        const Ref<Entity> target = doomed_[i].Target;
        if (const Ref<Object> object = target.As<Object>()) {
            DestroyNow(*object);
        } else if (const Ref<Component> component = target.As<Component>()) {
            DestroyNow(*component);
        }
    }
    // Goes by the emptied target, not by time, so later entries for something already destroyed
    // are dropped too.
    std::erase_if(doomed_, [](const Doomed& entry) { return !entry.Target; });
}

void LifeCycle::FreeDestroyed() {
    // Erasing shifts the indices that the loops above go by, so this must not run while one of
    // them is under way.
    std::erase_if(woken_, [](const Ref<Component>& component) { return !component; });
    std::exchange(destroyed_, {});
}

}  // namespace Engine

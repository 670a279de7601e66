#pragma once

#include <string>

#include "core/describe.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween_owner.h"

// Lists, inside a component class, the fields that files may set and that a copy takes over, and the methods that files
// may bind to events (52 at most). The members must be declared above it; what follows it is public. In files a
// private `font_size_` is "FontSize". A class that adds no such member needs no list.
#define ENGINE_MEMBERS(Class, Base, ...) \
public:                                  \
    using DescribedClass = Class;        \
    using DescribedBase = Base;          \
    BOOST_DESCRIBE_CLASS(Class, (), (__VA_ARGS__), (), ())

namespace Engine {

class Object;
class Visual;

// A piece of behaviour or appearance on an object. An exception that leaves one of its callbacks is a fault.
class Component : public TweenOwner {
public:
    using DescribedClass = Component;

    Object& Owner() const { return *owner_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and on an object that is active with all its ancestors.
    bool IsActiveAndEnabled() const { return running_; }

    // Removes this component alone, at the end of the frame.
    void DestroyComponent();

    // Runs the routine to its first wait. It goes on while the component is disabled or its object inactive, and ends
    // when either is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    // The class's name without its namespaces.
    std::string TypeName() const;

    // Runs the action; an exception becomes a fault that names this component.
    template <class Callback>
    void Guarded(const char* what, Callback&& callback) const {
        try {
            callback();
        } catch (const std::exception& error) {
            ReportFault(what, error);
        }
    }

    virtual Visual* AsVisual() { return nullptr; }

protected:
    virtual void OnWake() {}  // once, when its object is first active
    virtual void OnEnable() {}
    virtual void OnStart() {}        // once, later, before its first update
    virtual void OnFixedUpdate() {}  // fifty times a second
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}  // after tweens and routines
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  // only if it woke
    virtual void OnQuit() {}     // before everything is destroyed at the end

private:
    friend class LifeCycle;
    friend class Object;

    void ReportFault(const char* what, const std::exception& error) const;

    Object* owner_ = nullptr;
    bool enabled_ = true;
    bool woken_ = false;
    bool running_ = false;
    bool started_ = false;
    bool ending_ = false;
};

}  // namespace Engine

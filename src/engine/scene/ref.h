#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class Entity;

namespace Detail {

struct Handle {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;
};

struct Slot {
    Entity* Target = nullptr;
    std::uint32_t Generation = 0;
};

// Outlives every world, so that a handle kept in a static from one world reads as empty in the next.
extern std::vector<Slot> slots;

inline Entity* Resolve(Handle handle) {
    if (handle.Generation == 0) return nullptr;
    const Slot& slot = slots[handle.Index];
    return slot.Generation == handle.Generation ? slot.Target : nullptr;
}

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

}  // namespace Detail

// Anything a Ref can point to: an object or a component.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { Retire(); }

    // False once destroyed. The memory lasts until the frame ends, so a method may ask after a call that may have
    // unloaded its own scene.
    bool IsAlive() const { return Detail::Resolve(handle_) != nullptr; }

protected:
    Entity();
    // Empties every Ref to this entity.
    void Retire();

private:
    template <class>
    friend class Ref;
    Detail::Handle handle_;
};

// A handle that tests false once its target is destroyed, and throws when followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target)
        : handle_(target ? static_cast<Entity*>(target)->handle_ : Detail::Handle{}) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : handle_(other.handle_) {}

    explicit operator bool() const { return Detail::Resolve(handle_) != nullptr; }
    // Null when empty. Not to be kept past the call that got it.
    T* Get() const { return static_cast<T*>(Detail::Resolve(handle_)); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) Detail::ThrowEmptyRef(typeid(T));
        return target;
    }

    // Empty unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // True when this once had a target, which has been destroyed since.
    bool HasExpired() const { return handle_.Generation != 0 && !*this; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Detail::Resolve(handle_) == Detail::Resolve(other.handle_);
    }
    bool operator==(const Entity* other) const { return Detail::Resolve(handle_) == other; }

private:
    template <class>
    friend class Ref;
    Detail::Handle handle_;
};

}  // namespace Engine

#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/log.h"
#include "engine/scene/ref.h"

namespace Engine {

// A callback that may be absent.
using Action = std::function<void()>;

// Runs the action if there is one. It is copied first, so it may replace or clear the variable it came from.
inline void Invoke(Action action) {
    if (action) action();
}

// What an event hands to a method that a file has bound to it.
using EventValue = std::variant<std::monostate, bool, float, std::string>;

// A method bound to an event by a scene or prefab file.
struct Binding {
    Ref<Entity> Target;
    std::function<void(Entity&, const EventValue&)> Call;
};

// A list of listeners. Each belongs to an owner and ends with it, so a listener may capture its owner's `this`.
// A listener that throws is a fault and does not keep the others from running.
template <class... Arguments>
class Event {
public:
    void Add(Ref<Entity> owner, std::function<void(Arguments...)> listener) {
        std::erase_if(listeners_, [](const Listener& entry) { return entry.Owner.HasExpired(); });
        listeners_.push_back({owner, std::move(listener)});
    }
    // For a listener that captures nothing that ends before the event does.
    void Add(std::function<void(Arguments...)> listener) { Add(nullptr, std::move(listener)); }
    void Remove(Ref<Entity> owner) {
        std::erase_if(listeners_, [&](const Listener& entry) { return entry.Owner == owner; });
    }
    // Removes the listeners that code added; those of the file stay.
    void Clear() { listeners_.clear(); }

    // Whether anything listens.
    explicit operator bool() const {
        return !Bindings.empty() ||
               std::ranges::any_of(listeners_, [](const Listener& entry) { return !entry.Owner.HasExpired(); });
    }

    void operator()(Arguments... arguments) const {
        const auto bindings = Bindings;
        const auto listeners = listeners_;
        for (const Binding& binding : bindings) {
            if (!binding.Target) continue;
            Kyth::Log::Guard("bound method", [&] { binding.Call(*binding.Target, ValueOf(arguments...)); });
        }
        for (const Listener& listener : listeners) {
            if (!listener.Owner.HasExpired()) Kyth::Log::Guard("listener", [&] { listener.Call(arguments...); });
        }
    }

    std::vector<Binding> Bindings;

private:
    struct Listener {
        Ref<Entity> Owner;
        std::function<void(Arguments...)> Call;
    };

    static EventValue ValueOf([[maybe_unused]] const Arguments&... arguments) {
        if constexpr (sizeof...(Arguments) == 1 && (std::is_constructible_v<EventValue, Arguments> && ...)) {
            return EventValue(arguments...);
        } else {
            return {};
        }
    }

    std::vector<Listener> listeners_;
};

}  // namespace Engine

#pragma once

#include <unordered_map>

#include "engine/scene/object.h"

namespace Engine {

// Copies a tree of objects, and tells the copied fields where each original's counterpart is.
class ObjectCopier {
public:
    // The copy hangs under `parent` but has not woken yet.
    static Object& CopyAsleep(Object& source, Object& parent);

    // The counterpart of something inside the copied tree; anything else as it is.
    template <class T>
    Ref<T> Counterpart(const Ref<T>& original) const {
        const auto entry = counterparts_.find(original.Get());
        return entry == counterparts_.end() ? original : Ref<T>(static_cast<T*>(entry->second));
    }

private:
    std::unique_ptr<Object> CopyTree(const Object& source);

    std::unordered_map<const Entity*, Entity*> counterparts_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace Engine

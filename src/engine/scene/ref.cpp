/*
 * Gives each entity a slot in a shared table on construction and empties that slot on retirement,
 * so that handles to it then resolve to null.
 */
#include "engine/scene/ref.h"

#include <boost/core/demangle.hpp>
#include <stdexcept>

namespace Engine {
namespace {
std::vector<std::uint32_t> free_slots;
}

std::vector<Detail::Slot> Detail::slots;

void Detail::ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("followed an empty Ref<" + boost::core::demangle(type.name()) + ">");
}

Entity::Entity() {
    if (free_slots.empty()) {
        free_slots.push_back(static_cast<std::uint32_t>(Detail::slots.size()));
        Detail::slots.emplace_back();
    }
    const std::uint32_t index = free_slots.back();
    free_slots.pop_back();
    Detail::Slot& slot = Detail::slots[index];
    slot.Target = this;
    // Raising the generation cuts off handles to the slot's previous tenant: {3, 1} no longer
    // resolves once slot 3 holds generation 2.
    handle_ = {index, ++slot.Generation};
}

void Entity::Retire() {
    if (!IsAlive()) return;
    Detail::slots[handle_.Index].Target = nullptr;
    free_slots.push_back(handle_.Index);
}

}  // namespace Engine

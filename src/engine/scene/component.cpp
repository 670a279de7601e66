/*
 * Forwards a component's requests to the world's systems, which hold the actual life cycle and
 * routine logic.
 */
#include "engine/scene/component.h"

#include "engine/scene/component_registry.h"
#include "engine/world_systems.h"

namespace Engine {

// Refreshes the life cycle and marks the layout dirty even when the value stays the same.
void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Systems().Life.Refresh(*this);
    owner_->MarkLayoutDirty();
}

void Component::DestroyComponent() { Systems().Life.DestroyLater(this, 0); }

RoutineHandle Component::StartRoutine(Routine routine) { return Systems().Routines.Start(*this, std::move(routine)); }

void Component::StopRoutines() { Systems().Routines.StopAllOf(*this); }

// Dereferencing gives the dynamic type, so a derived component reports its own class.
std::string Component::TypeName() const { return PlainTypeName(typeid(*this)); }

void Component::ReportFault(const char* what, const std::exception& error) const {
    Kyth::Log::Fault("{} of {} on \"{}\": {}", what, TypeName(), owner_->Path(), error.what());
}

}  // namespace Engine

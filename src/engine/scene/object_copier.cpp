/*
 * Copies a tree in two passes. CopyTree first builds the objects and components and records which
 * copy belongs to which original; CopyAsleep then copies the fields. A field may refer to
 * something later in the tree, so its counterpart is sure to exist only after the first pass. The
 * caller must run RefreshActivity to wake the result.
 */
#include "engine/scene/object_copier.h"

#include "engine/scene/component_registry.h"

namespace Engine {

Object& ObjectCopier::CopyAsleep(Object& source, Object& parent) {
    ObjectCopier copier;
    std::unique_ptr<Object> tree = copier.CopyTree(source);
    for (const auto& [original, copy] : copier.components_) {
        for (const ComponentField& field : ComponentTypeOf(*original).Fields) field.Copy(*original, *copy, copier);
    }
    Object& copy = *tree;
    parent.Adopt(std::move(tree));
    return copy;
}

std::unique_ptr<Object> ObjectCopier::CopyTree(const Object& source) {
    std::unique_ptr<Object> copy(new Object(source.Name));
    copy->Drawing = source.Drawing;
    copy->place_ = source.place_;
    copy->active_ = source.active_;
    counterparts_[&source] = copy.get();

    for (const auto& original : source.components_) {
        std::unique_ptr<Component> component = ComponentTypeOf(*original).Create();
        Component& added = *component;
        // Wakes nothing, because a new object is inactive in the hierarchy until it is refreshed.
        copy->Attach(std::move(component));
        if (!original->IsEnabled()) added.SetEnabled(false);
        counterparts_[original.get()] = &added;
        components_.emplace_back(original.get(), &added);
    }
    for (const auto& child : source.children_) copy->Adopt(CopyTree(*child));
    return copy;
}

}  // namespace Engine

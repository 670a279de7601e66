#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/json.h"
#include "engine/scene/component.h"

namespace Engine {

class FileContext;
class ObjectCopier;

struct ComponentField {
    std::string Name;
    void (*Read)(Component&, const Kyth::JsonValue&, FileContext&);
    void (*Copy)(const Component& from, Component& to, const ObjectCopier&);
};

struct ComponentMethod {
    std::string Name;
    void (*Call)(Component&, const Kyth::JsonValue& argument);
};

// What files and copies need to know of a component class. A subclass's members come before its bases'.
struct ComponentType {
    std::string Name;
    std::unique_ptr<Component> (*Create)();
    std::vector<ComponentField> Fields;
    std::vector<ComponentMethod> Methods;
};

// Use RegisterComponents (register_components.h). Adding a class again changes nothing.
void AddComponentType(std::type_index id, ComponentType type);
const ComponentType* FindComponentType(std::string_view name);
// Throws when the class was never registered.
const ComponentType& ComponentTypeOf(const Component& component);

std::string PlainTypeName(const std::type_info& type);
// "font_size_" is "FontSize" in files; any other name is itself.
std::string NameInFiles(std::string_view member);

}  // namespace Engine

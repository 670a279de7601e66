/*
 * Keeps one ComponentType per registered class and finds it by C++ type or by name: the map keyed
 * by type owns the records and the map of names points into them, which holds because an
 * unordered_map does not move its elements when it grows and nothing here erases one.
 */
#include "engine/scene/component_registry.h"

#include <boost/core/demangle.hpp>
#include <map>
#include <unordered_map>

#include "core/text.h"

namespace Engine {
namespace {

std::unordered_map<std::type_index, ComponentType> types;
std::map<std::string, const ComponentType*, std::less<>> types_by_name;

}  // namespace

void AddComponentType(std::type_index id, ComponentType type) {
    if (types.contains(id)) return;
    // Thrown before either map changes, so a refused class leaves no half-made entry.
    if (types_by_name.contains(type.Name)) throw std::logic_error("two component classes are named " + type.Name);
    const ComponentType& added = types[id] = std::move(type);
    types_by_name[added.Name] = &added;
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto entry = types_by_name.find(name);
    return entry == types_by_name.end() ? nullptr : entry->second;
}

const ComponentType& ComponentTypeOf(const Component& component) {
    const auto entry = types.find(typeid(component));
    if (entry == types.end()) throw std::logic_error("the component " + component.TypeName() + " is not registered");
    return entry->second;
}

std::string PlainTypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // Looks for the last colon before any template arguments, so "Engine::Text" gives "Text". With
    // no colon, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

std::string NameInFiles(std::string_view member) {
    if (!member.ends_with('_')) return std::string(member);
    std::string name;
    for (std::string word : Kyth::Split(member, '_')) {
        if (!word.empty()) word[0] = static_cast<char>(std::toupper(word[0]));
        name += word;
    }
    return name;
}

}  // namespace Engine

/*
 * Turns the JSON of scenes and prefabs into object trees. Build makes an object, applies its
 * properties, attaches its components and descends into its children, noting each component
 * together with its JSON. ReadFields then works through those notes, so a reference may name an
 * object that stands later in the file. The notes point into the parsed document, which must
 * therefore outlive the reader. ReadScene fills a root that it is given, while ReadPrefab builds
 * under a temporary holder and returns the detached root.
 */
#include "engine/resources/object_file.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/object_copier.h"
#include "engine/world_systems.h"

namespace Engine {
namespace {

using Kyth::AsArray;
using Kyth::AsObject;
using Kyth::AsText;
using Kyth::FromJsonValue;
using Kyth::JsonError;
using Kyth::JsonValue;

struct AnchorPreset {
    std::string_view Name;
    Rect Anchors;
};

// The pivot of each preset is the centre of its anchors.
const AnchorPreset kAnchorPresets[] = {
    {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"Fill", {{0, 0}, {1, 1}}},
    {"Top", {{0.5f, 1}, {0.5f, 1}}},
    {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}},
    {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"FillTop", {{0, 1}, {1, 1}}},
    {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
    {"FillWidth", {{0, 0.5f}, {1, 0.5f}}},
    {"FillHeight", {{0.5f, 0}, {0.5f, 1}}},
};

// A preset name also moves the pivot: "TopLeft" sets it to (0, 1) and "FillTop" to (0.5, 1). Four
// numbers set the anchors alone. An explicit "Pivot" wins over the preset because it comes later
// in kProperties.
void ReadAnchor(Object& object, const JsonValue& value) {
    if (!value.is_string()) {
        const auto corners = FromJsonValue<Vec4>(value);
        return object.SetAnchors({{corners.x, corners.y}, {corners.z, corners.w}});
    }
    const auto preset = std::ranges::find(kAnchorPresets, AsText(value), &AnchorPreset::Name);
    if (preset == std::end(kAnchorPresets)) throw JsonError("unknown anchor " + Kyth::PrintJson(value));
    object.SetAnchors(preset->Anchors);
    object.SetPivot(preset->Anchors.Center());
}

// Sets both forms of the position, so the file need not say which one applies to the object.
void ReadPosition(Object& object, const JsonValue& value) {
    const auto position = FromJsonValue<Vec3>(value);
    object.SetLocalPosition(position);
    object.SetAnchoredPosition(position);
}

// A single number is a turn about z: 90 becomes (0, 0, 90).
void ReadAngles(Object& object, const JsonValue& value) {
    object.SetLocalAngles(value.is_number() ? Vec3(0, 0, FromJsonValue<float>(value)) : FromJsonValue<Vec3>(value));
}

// One number scales all three axes. Two numbers describe a flat scale and must leave z at 1, so
// [2, 3] becomes (2, 3, 1).
void ReadScale(Object& object, const JsonValue& value) {
    if (value.is_number()) return object.SetLocalScale(Vec3(FromJsonValue<float>(value)));
    const auto scale = FromJsonValue<Vec3>(value);
    object.SetLocalScale(AsArray(value).size() == 2 ? Vec3(scale.x, scale.y, 1) : scale);
}

struct Property {
    std::string_view Name;
    void (*Read)(Object&, const JsonValue&);
};

// Applied in this order, whatever the file's.
const Property kProperties[] = {
    {"Active", [](Object& object, const JsonValue& value) { object.SetActive(FromJsonValue<bool>(value)); }},
    {"Anchor", ReadAnchor},
    {"Pivot", [](Object& object, const JsonValue& value) { object.SetPivot(FromJsonValue<Vec2>(value)); }},
    {"Size", [](Object& object, const JsonValue& value) { object.SetSizeDelta(FromJsonValue<Vec2>(value)); }},
    {"Position", ReadPosition},
    {"Angles", ReadAngles},
    {"Scale", ReadScale},
    {"Layer", [](Object& object, const JsonValue& value) { FromJsonValue(value, object.Drawing.OwnLayer); }},
    {"Order", [](Object& object, const JsonValue& value) { FromJsonValue(value, object.Drawing.Order); }},
    {"SortByDepth", [](Object& object, const JsonValue& value) { FromJsonValue(value, object.Drawing.SortByDepth); }},
    {"Facing", [](Object& object, const JsonValue& value) { FromJsonValue(value, object.Drawing.Side); }},
};

// Whatever is not listed here counts as a component's name, so a misspelt property fails later in
// AddComponent. A new structural key must be added here, or it would be taken for a component.
bool IsComponentKey(std::string_view key) {
    return key != "Name" && key != "Prefab" && key != "Children" &&
           std::ranges::find(kProperties, key, &Property::Name) == std::end(kProperties);
}

// An event without a value passes JSON null to the method.
JsonValue ToJsonArgument(const EventValue& value) {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return JsonValue();
            } else {
                return Kyth::ToJsonValue(held);
            }
        },
        value);
}

// Adds the object's path and the key to an error. Build descends into children outside of it, so
// an error deep in the tree is not wrapped again by every ancestor.
template <class Step>
void InContext(const Object& object, std::string_view key, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        throw JsonError(fmt::format("object \"{}\", {}: {}", object.Path(), key, error.what()));
    }
}

// Reads a file in two passes: first every object and component, then the fields, which may name any of them.
class ObjectFileReader final : public FileContext {
public:
    explicit ObjectFileReader(Resources& resources) : resources_(resources) {}

    // `inherited` is the number of the parent's children that came from a prefab: a node with such a name changes it.
    Object& Build(const JsonValue& value, Object& parent, int inherited, std::string name) {
        const Kyth::JsonObject* node = nullptr;
        Object* object = nullptr;
        InContext(parent, "a child", [&] {
            node = &AsObject(value);
            if (const JsonValue* given = node->if_contains("Name")) name = AsText(*given);
            object = &MakeObject(*node, parent, inherited, name);
        });
        // Parents come before their children here, so a prefab's root is the first entry.
        // FindByName relies on that.
        named_.push_back(object);
        for (const Property& property : kProperties) {
            if (const JsonValue* setting = node->if_contains(property.Name)) {
                InContext(*object, property.Name, [&] { property.Read(*object, *setting); });
            }
        }
        // Components are attached in the file's order, after the properties. Their values are only
        // noted here and are read in ReadFields.
        for (const auto& member : *node) {
            if (!IsComponentKey(member.key())) continue;
            InContext(*object, member.key(), [&] { AddComponent(*object, member.key(), member.value()); });
        }
        if (const JsonValue* children = node->if_contains("Children")) BuildChildren(*children, *object);
        return *object;
    }

    void BuildChildren(const JsonValue& children, Object& parent) {
        // Counted after a prefab copy has brought its children and before this file adds any. With
        // three inherited children, indices 0 to 2 can be changed by name, while a new child
        // starts at 3 and is never mistaken for one of them.
        const int inherited = parent.ChildCount();
        for (const JsonValue& child : AsArray(children)) Build(child, parent, inherited, "");
    }

    // Must run after the whole tree is built. It sets top_ and current_, without which Resolve
    // cannot work.
    void ReadFields(Object& top) {
        top_ = &top;
        for (const auto& [component, fields] : components_) {
            current_ = &component->Owner();
            for (const auto& field : *fields) {
                InContext(*current_, component->TypeName() + "." + std::string(field.key()),
                          [&, &target = *component] { ReadField(target, field.key(), field.value()); });
            }
        }
    }

    Resources& Assets() override { return resources_; }

    // "@path" names a prefab's template and skips the check against the tree, since a template
    // lies outside it. "/path" starts at the top, and "/" is the top itself. Any other reference
    // is tried from the object whose field is being read, and then by name across the file.
    Ref<Object> Resolve(std::string_view reference) override {
        if (reference.starts_with('@')) return resources_.Require<Object>(reference.substr(1));
        Ref<Object> found;
        if (reference.starts_with('/')) {
            found = reference == "/" ? top_ : top_->Find(reference.substr(1));
        } else if (!(found = current_->Find(reference))) {
            // For "Menu/Title", "Menu" is sought by name and "Title" is then looked up from it.
            // Without a slash the whole reference is the name.
            const std::size_t slash = reference.find('/');
            found = FindByName(reference.substr(0, slash));
            if (found && slash != std::string_view::npos) found = found->Find(reference.substr(slash + 1));
        }
        if (!found || !found->IsWithin(*top_)) throw JsonError(fmt::format("no object \"{}\"", reference));
        return found;
    }

    std::vector<Binding> ReadBindings(const JsonValue& value) override {
        if (!value.is_array()) return {ReadBinding(AsText(value))};
        std::vector<Binding> bindings;
        for (const JsonValue& item : AsArray(value)) bindings.push_back(ReadBinding(AsText(item)));
        return bindings;
    }

private:
    // A node either copies a prefab, changes an object that is already there, or creates a new
    // one. A copy keeps its own name when none is given; the other two need a name. A name with a
    // slash reaches deeper into existing objects and never creates one.
    Object& MakeObject(const Kyth::JsonObject& node, Object& parent, int inherited, const std::string& name) {
        if (const JsonValue* prefab = node.if_contains("Prefab")) {
            Object& copy = ObjectCopier::CopyAsleep(*resources_.Require<Object>(AsText(*prefab)), parent);
            if (!name.empty()) copy.Name = name;
            return copy;
        }
        if (name.empty()) throw JsonError("an object needs a \"Name\"");
        const Ref<Object> present = parent.Find(name);
        // A sibling index counts within the object's own parent, so it says nothing about
        // `inherited` when the name is a path; such a match is accepted as it is. A plain name
        // that matches only a child added by this file falls through, and a second object of that
        // name is created.
        if (present && (present->SiblingIndex() < inherited || name.find('/') != std::string::npos)) return *present;
        if (name.find('/') != std::string::npos) throw JsonError("no object \"" + name + "\" to change");
        return *Object::Create(name, parent);
    }

    // A component that the object already has, for example from a prefab, is reused, so the node
    // changes its fields instead of adding another. If there are several of the type, the first is
    // the one changed.
    void AddComponent(Object& object, std::string_view type_name, const JsonValue& fields) {
        const ComponentType* type = FindComponentType(type_name);
        if (!type) throw JsonError("no such component or property");
        // This must refer to the live list: it is searched again after Attach, and the new
        // component has to be found in it.
        const auto& present = object.ComponentList();
        auto is_of_type = [&](const auto& component) { return &ComponentTypeOf(*component) == type; };
        if (std::ranges::none_of(present, is_of_type)) object.Attach(type->Create());
        components_.emplace_back(std::ranges::find_if(present, is_of_type)->get(), &AsObject(fields));
    }

    // "Enabled" is not in the list of fields and is handled only when the lookup fails, so a
    // component's own field of that name would take precedence.
    void ReadField(Component& component, std::string_view name, const JsonValue& value) {
        const auto& fields = ComponentTypeOf(component).Fields;
        const auto field = std::ranges::find(fields, name, &ComponentField::Name);
        if (field != fields.end()) return field->Read(component, value, *this);
        if (name != "Enabled") throw JsonError("no such field");
        component.SetEnabled(FromJsonValue<bool>(value));
    }

    // Among the objects that this file names; failing that, among those that its prefabs brought.
    Ref<Object> FindByName(std::string_view name) {
        // A set, because two nodes may change the same inherited object and so list it twice in
        // named_. That is still one match.
        std::set<Object*> matches;
        auto consider = [&](Object& object) {
            // A top without a parent counts only if it is the first object that the file names.
            // That admits a prefab's root and leaves out a scene's, which the file does not name.
            if (object.Name == name && (object.Parent() || &object != top_ || named_.front() == top_)) {
                matches.insert(&object);
            }
        };
        for (Object* object : named_) consider(*object);
        // Searched only when the file itself names no match, so its own "Icon" hides an "Icon"
        // inside a prefab copy instead of clashing with it.
        if (matches.empty()) top_->ForEachInTree(consider);
        if (matches.size() > 1) throw JsonError(fmt::format("several objects are named \"{}\"", name));
        return matches.empty() ? nullptr : *matches.begin();
    }

    // "Object:Method" or "Object:Method(argument)"; an argument that is not JSON is a text.
    Binding ReadBinding(std::string_view text) {
        const std::size_t colon = text.find(':'), bracket = text.find('(');
        if (colon == std::string_view::npos || (bracket != std::string_view::npos && !text.ends_with(')'))) {
            throw JsonError(fmt::format("expected \"Object:Method\", found \"{}\"", text));
        }
        std::optional<JsonValue> argument;
        if (bracket != std::string_view::npos)
            argument = ReadArgument(text.substr(bracket + 1, text.size() - bracket - 2));

        const Ref<Object> object = Resolve(text.substr(0, colon));
        // In "Door:Open(2)" the colon is at 4 and the bracket at 9, so the name has 9 - 4 - 1 = 4
        // letters. Without a bracket the count is huge, and substr stops at the end of the text.
        const std::string_view name = text.substr(colon + 1, bracket - colon - 1);
        // The first component in the object's list that has the method gets the binding, even if a
        // later one has it too.
        for (const auto& component : object->ComponentList()) {
            const auto& methods = ComponentTypeOf(*component).Methods;
            const auto method = std::ranges::find(methods, name, &ComponentMethod::Name);
            if (method == methods.end()) continue;
            // The argument is captured by value because the binding outlives the file's text. If
            // one was written, it replaces the event's value on every call. The cast relies on the
            // target being the component stored beside the function.
            return {component.get(), [call = method->Call, argument](Entity& target, const EventValue& value) {
                        call(static_cast<Component&>(target), argument ? *argument : ToJsonArgument(value));
                    }};
        }
        throw JsonError(fmt::format("no component of \"{}\" lists a method {}", object->Path(), name));
    }

    // Open(3) passes a number and Open(true) a boolean, while Open(red) falls back to the text
    // "red". Quotes force a text: Open("3").
    static JsonValue ReadArgument(std::string_view text) {
        try {
            return Kyth::ParseJson(text);
        } catch (const JsonError&) {
            return JsonValue(text);
        }
    }

    Resources& resources_;
    Object* top_ = nullptr;
    Object* current_ = nullptr;
    std::vector<Object*> named_;
    // In the order in which they were met. A component changed by two nodes appears twice, and the
    // later fields are applied last.
    std::vector<std::pair<Component*, const Kyth::JsonObject*>> components_;
};

}  // namespace

void ReadScene(Resources& resources, const std::string& path, Object& root) {
    const std::string file = path + ".scene";
    const auto text = resources.ReadFile(file);
    if (!text) throw std::runtime_error("no resource \"" + file + "\"");
    try {
        // Declared before the reader, which keeps pointers into it until the fields are read.
        const JsonValue document = Kyth::ParseJson(*text);
        ObjectFileReader reader(resources);
        reader.BuildChildren(document, root);
        reader.ReadFields(root);
    } catch (const std::exception& error) {
        throw std::runtime_error(file + ": " + error.what());
    }
}

Ref<Object> ReadPrefab(const AssetFile& file) {
    const JsonValue document = Kyth::ParseJson(file.Bytes);
    // A holder of its own keeps the template's name from meeting another's.
    const Ref<Object> holder = Object::Create("prefab", Systems().Scenes.TemplateRoot());
    try {
        // Assets that the prefab names are looked up in the resources that supplied its file, not
        // in those that first asked for it.
        ObjectFileReader reader(file.From);
        Object& root = reader.Build(document, *holder, 0, file.Name());
        // The root must leave the holder before the holder is destroyed. From here on it is the
        // top against which references are checked.
        root.SetParent(nullptr);
        reader.ReadFields(root);
        holder->Destroy();
        return root;
    } catch (...) {
        holder->Destroy();
        throw;
    }
}

}  // namespace Engine

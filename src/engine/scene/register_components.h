/*
 * Turns a described component class into a ComponentType: a name, a factory, and functions that
 * read, copy or call its public members. Register builds it and AddMembers fills it, instantiating
 * ReadField, CopyField and CallMethod per member, so the member is fixed at compile time while
 * callers deal in plain Component references. Read and Copy pick a branch by the value's type and
 * recurse into lists and records. References are resolved through the FileContext when reading and
 * mapped through the ObjectCopier when copying.
 */
#pragma once

// Builds a ComponentType from a class's ENGINE_MEMBERS list. Only the files that register components include this.

#include "engine/render/material.h"
#include "engine/resources/object_file.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object_copier.h"

namespace Engine {
namespace FieldDetail {

template <class T, template <class...> class Template>
constexpr bool kIs = false;
template <template <class...> class Template, class... Arguments>
constexpr bool kIs<Template<Arguments...>, Template> = true;

template <class T>
concept Sequence = kIs<T, std::vector> || Kyth::JsonDetail::FixedList<T>;

template <class T>
void Read(const Kyth::JsonValue& value, T& out, FileContext& file);

template <class T>
void ReadRef(const Kyth::JsonValue& value, Ref<T>& out, FileContext& file) {
    const Ref<Object> object = file.Resolve(Kyth::AsText(value));
    // An Object is the resolved object itself. For any other T the object must carry that
    // component, and a missing one is an error rather than an empty reference.
    if constexpr (std::is_same_v<T, Object>) {
        out = object;
    } else if (!(out = object->Get<T>())) {
        throw Kyth::JsonError("\"" + object->Path() + "\" has no " + PlainTypeName(typeid(T)));
    }
}

// Fields the file leaves out keep the value they had. Keys are compared with the field's name as
// it stands, whereas component fields are registered under NameInFiles.
template <class T>
void ReadRecord(const Kyth::JsonValue& value, T& out, FileContext& file) {
    for (const auto& member : Kyth::AsObject(value)) {
        bool known = false;
        Kyth::ForEachField<T>([&](std::string_view name, auto field) {
            if (name != member.key()) return;
            known = true;
            Read(member.value(), out.*field, file);
        });
        if (!known) throw Kyth::JsonError("unknown field \"" + std::string(member.key()) + "\"");
    }
}

template <class T>
void Read(const Kyth::JsonValue& value, T& out, FileContext& file) {
    // Null is handled before the type is looked at, so it yields an empty reference, optional or
    // vector and never reaches the branches below.
    if (value.is_null()) {
        out = T{};
    } else if constexpr (requires { ReadJson(value, out); }) {
        // A type's own ReadJson wins over the generic branches, even for a record.
        ReadJson(value, out);
    } else if constexpr (kIs<T, Ref>) {
        ReadRef(value, out, file);
    } else if constexpr (kIs<T, std::shared_ptr>) {
        out = file.Assets().Require<std::remove_const_t<typename T::element_type>>(Kyth::AsText(value));
    } else if constexpr (kIs<T, Event>) {
        out.Bindings = file.ReadBindings(value);
    } else if constexpr (kIs<T, std::optional>) {
        Read(value, out.emplace(), file);
    } else if constexpr (Sequence<T>) {
        const Kyth::JsonArray& items = Kyth::AsArray(value);
        // A vector takes the size of the array and loses its old items. A fixed list keeps its
        // size, so 2 items for a list of 3 throw.
        if constexpr (kIs<T, std::vector>) out = T(items.size());
        if (items.size() != out.size()) throw Kyth::JsonError("expected " + std::to_string(out.size()) + " items");
        for (std::size_t i = 0; i < items.size(); ++i) Read(items[i], out[i], file);
    } else if constexpr (Kyth::Record<T>) {
        ReadRecord(value, out, file);
    } else {
        Kyth::FromJsonValue(value, out);
    }
}

template <class T>
void Copy(const T& from, T& to, const ObjectCopier& copier) {
    if constexpr (kIs<T, Ref>) {
        to = copier.Counterpart(from);
    } else if constexpr (std::is_same_v<T, std::shared_ptr<Material>>) {
        // An owned material gets a copy of its own; any other, null included, is shared by
        // pointer.
        to = from && from->IsOwned() ? from->OwnedCopy() : from;
    } else if constexpr (kIs<T, Event>) {
        to.Bindings = from.Bindings;
        for (Binding& binding : to.Bindings) binding.Target = copier.Counterpart(binding.Target);
    } else if constexpr (Sequence<T>) {
        // Elements are copied one by one, so that references inside them are mapped too.
        if constexpr (kIs<T, std::vector>) to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) Copy(from[i], to[i], copier);
    } else if constexpr (Kyth::Record<T>) {
        Kyth::ForEachField<T>([&](std::string_view, auto field) { Copy(from.*field, to.*field, copier); });
    } else {
        to = from;
    }
}

template <class Class, class Owner, class Result>
void Call(Class& target, Result (Owner::*method)(), const Kyth::JsonValue&) {
    (target.*method)();
}

// The JSON is converted to the bare value type: a const std::string& parameter binds to a
// temporary that lives until the call returns.
template <class Class, class Owner, class Result, class Argument>
void Call(Class& target, Result (Owner::*method)(Argument), const Kyth::JsonValue& argument) {
    (target.*method)(Kyth::FromJsonValue<std::remove_cvref_t<Argument>>(argument));
}

// The cast is unchecked, so the component must really be a Class.
template <class Class, class Member>
void ReadField(Component& component, const Kyth::JsonValue& value, FileContext& file) {
    Read(value, static_cast<Class&>(component).*Member::pointer, file);
}

template <class Class, class Member>
void CopyField(const Component& from, Component& to, const ObjectCopier& copier) {
    Copy(static_cast<const Class&>(from).*Member::pointer, static_cast<Class&>(to).*Member::pointer, copier);
}

template <class Class, class Member>
void CallMethod(Component& component, const Kyth::JsonValue& argument) {
    Call(static_cast<Class&>(component), Member::pointer, argument);
}

template <class Class, template <class...> class List, class... Members>
void AddFields([[maybe_unused]] ComponentType& type, List<Members...>) {
    (type.Fields.push_back({NameInFiles(Members::name), ReadField<Class, Members>, CopyField<Class, Members>}), ...);
}

template <class Class, template <class...> class List, class... Members>
void AddMethods([[maybe_unused]] ComponentType& type, List<Members...>) {
    (type.Methods.push_back({Members::name, CallMethod<Class, Members>}), ...);
}

// Adds the class's own members, then those of its described base, and so on up to Component, which
// ends the recursion. Each level lists only what it declares itself, so skipping one would lose
// its members.
template <class Class>
void AddMembers([[maybe_unused]] ComponentType& type) {
    if constexpr (!std::is_same_v<Class, Component>) {
        using namespace boost::describe;
        AddFields<Class>(type, describe_members<Class, mod_public>{});
        AddMethods<Class>(type, describe_members<Class, mod_public | mod_function>{});
        AddMembers<typename Class::DescribedBase::DescribedClass>(type);
    }
}

template <class Class>
void Register() {
    ComponentType type{PlainTypeName(typeid(Class)), [] { return std::unique_ptr<Component>(new Class); }};
    AddMembers<typename Class::DescribedClass>(type);
    AddComponentType(typeid(Class), std::move(type));
}

}  // namespace FieldDetail

// Lets files name these classes (without their namespaces) and lets objects that carry them be copied.
template <class... Classes>
void RegisterComponents() {
    (FieldDetail::Register<Classes>(), ...);
}

}  // namespace Engine

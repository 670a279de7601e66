#pragma once

// Nodes and actions are plain functions, `Result Name(Run& run, inputs...)`. Bind makes one callable from a script: it
// checks the script's values against the parameters, and stores a result under the node's output name.
//
//     parameter                 takes                             when the variable has no value
//     int, Kyth::Guid           a number, an id                   fails
//     const std::string&        a text                            fails
//     const Text&               a text                            absent
//     std::string_view          a name that is only passed on     empty
//     Ints&, Shared<Ints>       the script's own list             fails
//     Ints                      a copy, safe from nested scripts  fails
//     const Ints*               the script's own list             null

#include <array>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "battle_server/required.h"
#include "effect_engine/run_context.h"

namespace KythServer::ServerEffectParser {

// What a script hands to a node or an action.
struct ScriptCall {
    std::span<const Value> Inputs;
    const Text& OutputId;
    ServerEffectCacheClass& Context;
};

// What a node or an action works on.
struct Run {
    ServerManager& Server;
    ServerEffectCacheClass& Context;
    const Text& OutputId;

    void Store(Value value) const { Context.SetEffectParserCache(Required(OutputId, "OutputID"), std::move(value)); }
};

// The alternatives of Value, in its order.
enum class Kind { None, Int, Text, Guid, IntList, TextList, GuidList };

inline Kind KindOf(const Value& value) { return static_cast<Kind>(value.index()); }

// A bound node or action.
struct Operation {
    std::span<const Kind> Inputs;
    Kind Output;
    void (*Invoke)(Run& run, std::span<const Value> inputs);

    // Throws unless the values fit in number and kind. A missing value fits every kind.
    void Check(std::span<const Value> inputs) const;
    void Call(ServerManager& server, const ScriptCall& call) const;
};

using OperationTable = std::unordered_map<std::string_view, Operation>;

namespace Binding {

template <class T>
inline constexpr Kind kKind = Kind::None;
template <>
inline constexpr Kind kKind<int> = Kind::Int;
template <>
inline constexpr Kind kKind<Kyth::Guid> = Kind::Guid;
template <>
inline constexpr Kind kKind<std::string> = Kind::Text;
template <>
inline constexpr Kind kKind<std::string_view> = Kind::Text;
template <>
inline constexpr Kind kKind<Text> = Kind::Text;
template <>
inline constexpr Kind kKind<Ints> = Kind::IntList;
template <>
inline constexpr Kind kKind<Texts> = Kind::TextList;
template <>
inline constexpr Kind kKind<Guids> = Kind::GuidList;
template <class List>
inline constexpr Kind kKind<Shared<List>> = kKind<List>;
template <class List>
inline constexpr Kind kKind<const List*> = kKind<List>;

template <class T>
const T& Held(const Value& value) {
    return Required(std::get_if<T>(&value), "value for an input");
}

template <class T>
decltype(auto) Unpack(const Value& value) {
    const bool is_absent = KindOf(value) == Kind::None;
    if constexpr (std::is_same_v<T, Text>) {
        return is_absent ? Text() : Text(Held<std::string>(value));
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        return is_absent ? T() : T(Held<std::string>(value));
    } else if constexpr (std::is_pointer_v<T>) {
        return is_absent ? nullptr : Held<Shared<std::remove_const_t<std::remove_pointer_t<T>>>>(value).get();
    } else if constexpr (requires(T list) { list.pop_back(); } && !std::is_same_v<T, std::string>) {
        return *Held<Shared<T>>(value);
    } else {
        return Held<T>(value);
    }
}

template <auto kFunction>
struct Binder;

template <class Result, class... Parameters, Result (*kFunction)(Run&, Parameters...)>
struct Binder<kFunction> {
    static constexpr std::array<Kind, sizeof...(Parameters)> kInputs = {kKind<std::remove_cvref_t<Parameters>>...};
    static_assert(((kKind<std::remove_cvref_t<Parameters>> != Kind::None) && ...), "not a kind of script value");
    static constexpr Kind kOutput = kKind<Result>;

    static void Invoke(Run& run, std::span<const Value> inputs) {
        [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
            if constexpr (std::is_void_v<Result>) {
                kFunction(run, Unpack<std::remove_cvref_t<Parameters>>(inputs[kIndex])...);
            } else {
                run.Store(ToValue(kFunction(run, Unpack<std::remove_cvref_t<Parameters>>(inputs[kIndex])...)));
            }
        }
        (std::index_sequence_for<Parameters...>());
    }
};

}  // namespace Binding

template <auto kFunction>
constexpr Operation Bind() {
    using Binder = Binding::Binder<kFunction>;
    return {Binder::kInputs, Binder::kOutput, Binder::Invoke};
}

// An entry of an OperationTable for a function that bears the operation's name.
#define KYTH_OPERATION(name) \
    { #name, Bind < name>() }

// Every node that is not an action, and every action. A script calls both as nodes.
const OperationTable& Nodes();
const OperationTable& Actions();

// The families that make up the two tables.
OperationTable QueryNodes();
OperationTable GeometryNodes();
OperationTable FilterNodes();
OperationTable ValueNodes();
OperationTable AssignActions();
OperationTable VisualActions();
OperationTable StatActions();
OperationTable PileActions();
OperationTable BoardActions();
OperationTable ScriptActions();

}  // namespace KythServer::ServerEffectParser

#pragma once

#include <string_view>

#include "core/json.h"

namespace Kyth {
namespace DispatchDetail {

template <class T, class Owner, class Result>
void Call(T& target, Result (Owner::*method)(), const JsonValue&) {
    (target.*method)();
}

template <class T, class Owner, class Result, class Argument>
void Call(T& target, Result (Owner::*method)(Argument), const JsonValue& argument) {
    auto value = FromJsonValue<std::remove_cvref_t<Argument>>(argument);
    (target.*method)(static_cast<Argument&&>(value));
}

}  // namespace DispatchDetail

// Calls the described method of that name, which takes nothing or one value read from `argument`.
// False when there is no such method; JsonError when the argument does not fit.
template <Record T>
bool InvokeByName(T& target, std::string_view name, const JsonValue& argument = {}) {
    bool found = false;
    ForEachMethod<T>([&](std::string_view method_name, auto method) {
        if (found || method_name != name) return;
        found = true;
        DispatchDetail::Call(target, method, argument);
    });
    return found;
}

}  // namespace Kyth

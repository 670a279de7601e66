#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/guid.h"

namespace KythServer::ServerEffectParser {

// A text that may be absent, which is not the same as empty.
using Text = std::optional<std::string>;

using Ints = std::vector<int>;
using Texts = std::vector<Text>;
using Guids = std::vector<Kyth::Guid>;

// Scripts pass lists by reference: a node that changes one changes it for every variable that holds it.
template <class List>
using Shared = std::shared_ptr<List>;

// What a script variable holds. The first alternative is "no value"; a held list is never null.
using Value = std::variant<std::monostate, int, std::string, Kyth::Guid, Shared<Ints>, Shared<Texts>, Shared<Guids>>;

inline Value ToValue(int number) { return number; }
inline Value ToValue(Kyth::Guid id) { return id; }
inline Value ToValue(Text text) { return text ? Value(std::move(*text)) : Value(); }

template <class List>
Value ToValue(Shared<List> list) {
    return list ? Value(std::move(list)) : Value();
}

template <class T>
Value ToValue(std::vector<T> list) {
    return std::make_shared<std::vector<T>>(std::move(list));
}

}  // namespace KythServer::ServerEffectParser

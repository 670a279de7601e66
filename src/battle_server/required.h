#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace KythServer {

// What a pointer or an optional holds. Throws when it is empty, which ends the running operation, trigger or node.
template <class Holder>
decltype(auto) Required(Holder&& holder, std::string_view what, std::string_view id = {}) {
    if (!holder)
        throw std::runtime_error("there is no " + std::string(what) + (id.empty() ? "" : " ") + std::string(id));
    return *std::forward<Holder>(holder);
}

}  // namespace KythServer

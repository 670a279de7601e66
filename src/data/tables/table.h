#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/describe.h"

namespace KythCore {

// The first element whose key equals the id, or null.
template <class List, class Key, class Id>
auto* FindBy(List& list, Key key, const Id& id) {
    for (auto& element : list) {
        if (element.*key == id) return &element;
    }
    return static_cast<decltype(list.data())>(nullptr);
}

template <class T>
std::optional<T> CopyOf(const T* element) {
    return element ? std::optional<T>(*element) : std::nullopt;
}

}  // namespace KythCore

// Declares the record of a table file: an object whose one key, `List`, holds the elements.
// GetTarget gives a copy of the first element with that id. Find gives the element itself, good until the next load.
#define KYTH_TABLE(Collection, List, Element, Key)                                                                     \
    struct Collection {                                                                                                \
        std::vector<KythCore::Element> List;                                                                           \
        const KythCore::Element* Find(std::string_view id) const { return FindBy(List, &KythCore::Element::Key, id); } \
        std::optional<KythCore::Element> GetTarget(std::string_view id) const { return CopyOf(Find(id)); }             \
    };                                                                                                                 \
    BOOST_DESCRIBE_STRUCT(Collection, (), (List))

#pragma once

// A record is a plain struct that lists its fields once:
//
//     struct Card { std::string Id; int Cost = 0; };
//     BOOST_DESCRIBE_STRUCT(Card, (), (Id, Cost))
//
// Headers that only declare records include this file; code that reads or writes them includes core/json.h.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Kyth {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

// Calls visit(name, pointer to member) for every field of T, those of its bases first.
template <Record T, class Visitor>
void ForEachField(Visitor&& visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(
        [&](auto field) { visit(std::string_view(field.name), field.pointer); });
}

// Calls visit(name, pointer to member) for every described method of T, those of its bases first.
template <Record T, class Visitor>
void ForEachMethod(Visitor&& visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited | mod_function>>(
        [&](auto method) { visit(std::string_view(method.name), method.pointer); });
}

// The enumerator's name, or an empty text for a value that has none.
template <DescribedEnum E>
std::string_view EnumName(E value) {
    std::string_view name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto entry) {
        if (name.empty() && entry.value == value) name = entry.name;
    });
    return name;
}

template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    std::optional<E> value;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto entry) {
        if (name == entry.name) value = entry.value;
    });
    return value;
}

}  // namespace Kyth

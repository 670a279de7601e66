#pragma once

// Reading and writing records (core/describe.h) as JSON.
//
// Unknown keys are ignored and absent keys keep their defaults. A wrong type or a number out of range throws
// JsonError. Null empties a text, a list, a map, an optional or a pointer, and leaves a record as it is.
// Enumerations are written as numbers and read from numbers or, when described, from names.
// A type with a form of its own declares, in its namespace:
//
//     void ReadJson(const Kyth::JsonValue&, T&);   and/or   Kyth::JsonValue WriteJson(const T&);

#include <array>
#include <boost/json/value.hpp>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/describe.h"
#include "core/guid.h"

namespace Kyth {

using JsonValue = boost::json::value;
using JsonObject = boost::json::object;
using JsonArray = boost::json::array;

// Malformed JSON, or a value that does not fit its field. The message starts with the field's path.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonStyle { Compact, Pretty };

// Accepts comments, trailing commas and a byte-order mark.
JsonValue ParseJson(std::string_view text);
std::string PrintJson(const JsonValue& value, JsonStyle style = JsonStyle::Compact);

// The value as the named kind; JsonError when it is another.
const JsonObject& AsObject(const JsonValue& value);
const JsonArray& AsArray(const JsonValue& value);
std::string_view AsText(const JsonValue& value);

namespace JsonDetail {

bool ReadBool(const JsonValue& value);
std::int64_t ReadSigned(const JsonValue& value, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const JsonValue& value, std::uint64_t max);
double ReadReal(const JsonValue& value, double max);
Guid ReadGuid(const JsonValue& value);
JsonValue WriteFloat(float number);
[[noreturn]] void Fail(std::string_view message);
[[noreturn]] void FailInside(std::string_view key, const JsonError& inner);

template <class T>
concept Nullable = requires(T value) {
    *value;
    value.reset();
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept FixedList = requires {
    typename T::value_type;
    std::tuple_size<T>::value;
};
template <class T>
concept List = requires(T list, typename T::value_type item) {
    list.push_back(std::move(item));
};

}  // namespace JsonDetail

template <class T>
void FromJsonValue(const JsonValue& value, T& out);
template <class T>
JsonValue ToJsonValue(const T& in);

namespace JsonDetail {

template <class T>
void ReadChild(std::string_view key, const JsonValue& value, T& out) {
    try {
        FromJsonValue(value, out);
    } catch (const JsonError& error) {
        FailInside(key, error);
    }
}

template <class Key>
Key ReadKey(std::string_view text) {
    Key key{};
    FromJsonValue(std::is_arithmetic_v<Key> ? ParseJson(text) : JsonValue(text), key);
    return key;
}

template <class Key>
std::string WriteKey(const Key& key) {
    const JsonValue value = ToJsonValue(key);
    return value.is_string() ? std::string(AsText(value)) : PrintJson(value);
}

template <class T>
void ReadEnum(const JsonValue& value, T& out) {
    if constexpr (DescribedEnum<T>) {
        if (value.is_string()) {
            const auto named = EnumFromName<T>(AsText(value));
            if (!named) Fail("unknown name \"" + std::string(AsText(value)) + "\"");
            out = *named;
            return;
        }
    }
    std::underlying_type_t<T> number{};
    FromJsonValue(value, number);
    out = static_cast<T>(number);
}

template <class T>
void ReadContainer(const JsonValue& value, T& out) {
    if constexpr (FixedList<T>) {
        const JsonArray& items = AsArray(value);
        if (items.size() != out.size()) Fail("expected " + std::to_string(out.size()) + " items");
        for (std::size_t i = 0; i < out.size(); ++i) ReadChild(std::to_string(i), items[i], out[i]);
    } else {
        out.clear();
        if (value.is_null()) return;
        if constexpr (Map<T>) {
            for (const auto& [key, item] : AsObject(value)) {
                ReadChild(key, item, out[ReadKey<typename T::key_type>(key)]);
            }
        } else {
            for (const JsonValue& item : AsArray(value)) {
                typename T::value_type element{};
                ReadChild(std::to_string(out.size()), item, element);
                out.push_back(std::move(element));
            }
        }
    }
}

template <class T>
void ReadNullable(const JsonValue& value, T& out) {
    if (value.is_null()) return out.reset();
    if constexpr (requires { out.emplace(); }) {
        out.emplace();
    } else {
        out = std::make_unique<typename T::element_type>();
    }
    FromJsonValue(value, *out);
}

}  // namespace JsonDetail

template <class T>
void FromJsonValue(const JsonValue& value, T& out) {
    using namespace JsonDetail;
    using Limits = std::numeric_limits<std::conditional_t<std::is_arithmetic_v<T>, T, int>>;
    if constexpr (requires { ReadJson(value, out); }) {
        ReadJson(value, out);
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        out = value;
    } else if constexpr (std::is_same_v<T, bool>) {
        out = ReadBool(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<T>(ReadReal(value, Limits::max()));
    } else if constexpr (std::is_signed_v<T>) {
        out = static_cast<T>(ReadSigned(value, Limits::min(), Limits::max()));
    } else if constexpr (std::is_unsigned_v<T>) {
        out = static_cast<T>(ReadUnsigned(value, Limits::max()));
    } else if constexpr (std::is_enum_v<T>) {
        ReadEnum(value, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value.is_null() ? std::string_view() : AsText(value);
    } else if constexpr (std::is_same_v<T, Guid>) {
        out = ReadGuid(value);
    } else if constexpr (Record<T>) {
        if (value.is_null()) return;
        const JsonObject& object = AsObject(value);
        ForEachField<T>([&](std::string_view name, auto field) {
            if (const JsonValue* item = object.if_contains(name)) ReadChild(name, *item, out.*field);
        });
    } else if constexpr (Nullable<T>) {
        ReadNullable(value, out);
    } else {
        static_assert(Map<T> || FixedList<T> || List<T>, "describe this type, or give it a ReadJson");
        ReadContainer(value, out);
    }
}

template <class T>
JsonValue ToJsonValue(const T& in) {
    using namespace JsonDetail;
    if constexpr (requires { WriteJson(in); }) {
        return WriteJson(in);
    } else if constexpr (std::is_same_v<T, float>) {
        return WriteFloat(in);
    } else if constexpr (std::is_same_v<T, JsonValue> || std::is_arithmetic_v<T>) {
        return JsonValue(in);
    } else if constexpr (std::is_enum_v<T>) {
        return JsonValue(static_cast<std::int64_t>(in));
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return JsonValue(std::string_view(in));
    } else if constexpr (std::is_same_v<T, Guid>) {
        return JsonValue(in.ToString());
    } else if constexpr (Record<T>) {
        JsonObject object;
        ForEachField<T>([&](std::string_view name, auto field) { object[name] = ToJsonValue(in.*field); });
        return object;
    } else if constexpr (Nullable<T>) {
        return in ? ToJsonValue(*in) : JsonValue();
    } else if constexpr (Map<T>) {
        JsonObject object;
        for (const auto& [key, item] : in) object[WriteKey(key)] = ToJsonValue(item);
        return object;
    } else {
        JsonArray items;
        for (const typename T::value_type& item : in) items.push_back(ToJsonValue(item));
        return items;
    }
}

template <class T>
T FromJsonValue(const JsonValue& value) {
    T out{};
    FromJsonValue(value, out);
    return out;
}

template <class T>
T FromJson(std::string_view text) {
    return FromJsonValue<T>(ParseJson(text));
}

template <class T>
std::string ToJson(const T& in, JsonStyle style = JsonStyle::Compact) {
    return PrintJson(ToJsonValue(in), style);
}

}  // namespace Kyth

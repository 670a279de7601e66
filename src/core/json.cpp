#include "core/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/stream_parser.hpp>
#include <charconv>
#include <cmath>

namespace Kyth {
namespace {

constexpr std::size_t kMaxDepth = 96;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void FailKind(std::string_view expected, const JsonValue& value) {
    JsonDetail::Fail(fmt::format("expected {}, found {}", expected, std::string_view(to_string(value.kind()))));
}

void Print(const JsonValue& value, JsonStyle style, int depth, std::string& out);

void BreakLine(JsonStyle style, int depth, std::string& out) {
    if (style == JsonStyle::Pretty) out.append("\n").append(2 * depth, ' ');
}

template <class Items, class PrintItem>
void PrintItems(const Items& items, std::string_view brackets, JsonStyle style, int depth, std::string& out,
                PrintItem print_item) {
    out += brackets[0];
    bool first = true;
    for (const auto& item : items) {
        if (!std::exchange(first, false)) out += ',';
        BreakLine(style, depth + 1, out);
        print_item(item);
    }
    if (!first) BreakLine(style, depth, out);
    out += brackets[1];
}

// Boost would write 1.5 as "1.5E0", which is correct but hard on the eye.
std::string PrintReal(double number) {
    if (!std::isfinite(number)) return "null";
    std::string text = fmt::format("{}", number);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

void Print(const JsonValue& value, JsonStyle style, int depth, std::string& out) {
    if (const JsonObject* object = value.if_object()) {
        PrintItems(*object, "{}", style, depth, out, [&](const auto& member) {
            out += boost::json::serialize(member.key());
            out += style == JsonStyle::Pretty ? ": " : ":";
            Print(member.value(), style, depth + 1, out);
        });
    } else if (const JsonArray* array = value.if_array()) {
        PrintItems(*array, "[]", style, depth, out, [&](const auto& item) { Print(item, style, depth + 1, out); });
    } else if (value.is_double()) {
        out += PrintReal(value.get_double());
    } else {
        out += boost::json::serialize(value);
    }
}

template <class T>
T ReadWhole(const JsonValue& value, T min, T max) {
    if (!value.is_number()) FailKind("a whole number", value);
    boost::json::error_code error;
    // Converting a double of 2^63 or more is undefined, and no such double is an exact count of anything.
    const bool huge = value.is_double() && !(std::abs(value.get_double()) < 0x1p63);
    const T number = huge ? T{} : value.to_number<T>(error);
    if (huge || error || number < min || number > max) {
        JsonDetail::Fail(fmt::format("{} is not a whole number from {} to {}", PrintJson(value), min, max));
    }
    return number;
}

}  // namespace

JsonValue ParseJson(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    boost::json::parse_options options;
    options.allow_comments = true;
    options.allow_trailing_commas = true;
    options.max_depth = kMaxDepth;

    boost::json::stream_parser parser({}, options);
    boost::json::error_code error;
    const std::size_t read = parser.write(text, error);
    if (!error) parser.finish(error);
    if (error) {
        const auto line = 1 + std::ranges::count(text.substr(0, read), '\n');
        throw JsonError(fmt::format("malformed JSON at line {}: {}", line, error.message()));
    }
    return parser.release();
}

std::string PrintJson(const JsonValue& value, JsonStyle style) {
    std::string out;
    Print(value, style, 0, out);
    return out;
}

const JsonObject& AsObject(const JsonValue& value) {
    if (!value.is_object()) FailKind("an object", value);
    return value.get_object();
}

const JsonArray& AsArray(const JsonValue& value) {
    if (!value.is_array()) FailKind("a list", value);
    return value.get_array();
}

std::string_view AsText(const JsonValue& value) {
    if (!value.is_string()) FailKind("a text", value);
    return value.get_string();
}

namespace JsonDetail {

bool ReadBool(const JsonValue& value) {
    if (!value.is_bool()) FailKind("true or false", value);
    return value.get_bool();
}

std::int64_t ReadSigned(const JsonValue& value, std::int64_t min, std::int64_t max) {
    return ReadWhole(value, min, max);
}

std::uint64_t ReadUnsigned(const JsonValue& value, std::uint64_t max) {
    return ReadWhole<std::uint64_t>(value, 0, max);
}

double ReadReal(const JsonValue& value, double max) {
    if (!value.is_number()) FailKind("a number", value);
    const double number = value.to_number<double>();
    if (!(std::abs(number) <= max)) Fail("the number is out of range");
    return number;
}

Guid ReadGuid(const JsonValue& value) {
    const auto id = Guid::Parse(AsText(value));
    if (!id) Fail("expected a 128-bit id");
    return *id;
}

// Goes through the shortest decimal form, so that 0.1f is written as 0.1 and not as 0.10000000149.
JsonValue WriteFloat(float number) {
    const std::string text = fmt::format("{}", number);
    double widened = number;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return widened;
}

void Fail(std::string_view message) { throw JsonError(std::string(message)); }

void FailInside(std::string_view key, const JsonError& inner) {
    const std::string_view message = inner.what();
    throw JsonError(fmt::format("/{}{}{}", key, message.starts_with('/') ? "" : ": ", message));
}

}  // namespace JsonDetail
}  // namespace Kyth

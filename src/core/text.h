#pragma once

#include <fmt/core.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kyth {

// Replaces "{0}", "{1}", ... by the arguments and "{{", "}}" by single braces. The pattern comes from tables that
// translators edit, so nothing in it is an error: what is not understood stays as it is.
std::string FormatList(std::string_view pattern, std::span<const std::string> arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, std::vector<std::string>{fmt::format("{}", arguments)...});
}

// At least `digits` digits, the sign not counted: (-5, 6) gives "-000005".
std::string PadNumber(long long number, int digits);
// The whole text as a 32-bit number; white space around it and a sign are allowed.
std::optional<int> ParseInt(std::string_view text);

// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

std::string ToLower(std::string_view text);  // ASCII letters only
std::string_view Trim(std::string_view text);
// Keeps empty fields: "a||b" has three.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace Kyth

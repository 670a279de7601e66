#pragma once

#include <string>
#include <string_view>

// The text without the characters that a name may not hold: all but the CJK ideographs U+4E00 to U+9FA5,
// ASCII letters, digits, "_" and "-".
std::string WithoutRejectedCharacters(std::string_view name);

#pragma once

#include <string>
#include <string_view>

// Whether a character would disturb what is shown around a name: the control characters (U+0000 to U+001F, U+007F
// to U+009F) and the direction embeddings, overrides and isolates (U+202A to U+202E, U+2066 to U+2069).
bool IsUnsafeInName(char32_t c);
bool HoldsUnsafeCharacter(std::string_view name);  // read as UTF-8

// The text without the characters that a name may not hold: all but the CJK ideographs U+4E00 to U+9FA5,
// ASCII letters, digits, "_" and "-".
std::string WithoutRejectedCharacters(std::string_view name);

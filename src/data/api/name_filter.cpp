#include "data/api/name_filter.h"

#include <algorithm>

#include "core/text.h"

namespace {

bool IsWithin(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

bool IsPlayerNameCharacter(char32_t c) {
    return IsWithin(c, 0x4E00, 0x9FA5) || IsWithin(c, 'a', 'z') || IsWithin(c, 'A', 'Z') || IsWithin(c, '0', '9') ||
           c == '_' || c == '-';
}

// A player's name holds only a few kinds of characters, and like every name never an unsafe one.
bool IsRejected(char32_t c) { return IsUnsafeInName(c) || !IsPlayerNameCharacter(c); }

}  // namespace

bool IsUnsafeInName(char32_t c) {
    return c <= 0x1F || IsWithin(c, 0x7F, 0x9F) || IsWithin(c, 0x202A, 0x202E) || IsWithin(c, 0x2066, 0x2069);
}

bool HoldsUnsafeCharacter(std::string_view name) { return std::ranges::any_of(Kyth::DecodeUtf8(name), IsUnsafeInName); }

std::string WithoutRejectedCharacters(std::string_view name) {
    std::u32string characters = Kyth::DecodeUtf8(name);
    std::erase_if(characters, IsRejected);
    return Kyth::EncodeUtf8(characters);
}

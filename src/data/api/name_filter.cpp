#include "data/api/name_filter.h"

#include "core/text.h"

namespace {

bool IsRejected(char32_t c) {
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    return !(within(0x4E00, 0x9FA5) || within('a', 'z') || within('A', 'Z') || within('0', '9') || c == '_' ||
             c == '-');
}

}  // namespace

std::string WithoutRejectedCharacters(std::string_view name) {
    std::u32string characters = Kyth::DecodeUtf8(name);
    std::erase_if(characters, IsRejected);
    return Kyth::EncodeUtf8(characters);
}

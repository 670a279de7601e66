/*
 * Converts between UTF-8 and code points, fills numbered placeholders, and offers helpers for
 * numbers, case, trimming, splitting and replacing. Several functions work by cutting the consumed
 * part off the front of their own string_view, which leaves the caller's text alone. FormatList
 * reads its indexes through ParseInt, which trims first, so "{ 1 }" works like "{1}".
 */
#include "core/text.h"

#include <charconv>

namespace Kyth {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Takes one code point off the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF are continuation bytes without a lead, 0xC0 and 0xC1 could only begin overlong
    // forms, and a lead above 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;

    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask keeps the payload of the lead: 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes. E2 82 AC grows from 0x2 through 0x82 to 0x20AC.
    char32_t point = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call reads it as a lead:
        // C3 41 gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        point = (point << 6) | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The smallest code point that needs each length. Anything below is an overlong form, such as
    // E0 80 AF for "/".
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return point < kSmallest[following] || point > 0x10FFFF || surrogate ? kReplacement : point;
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const std::string> arguments) {
    std::string out;
    while (!pattern.empty()) {
        // Tested before placeholders, so that "{{0}}" comes out as "{0}" and not as an argument.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            out += pattern.front();
            pattern.remove_prefix(2);
            continue;
        }
        const std::size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
        // For "{0}" `close` is 2 and one character is parsed. An empty or non-numeric index
        // becomes -1 and is treated as plain text.
        const int index = close == std::string_view::npos ? -1 : ParseInt(pattern.substr(1, close - 1)).value_or(-1);
        if (index >= 0 && index < std::ssize(arguments)) {
            out += arguments[index];
            pattern.remove_prefix(close + 1);
        } else {
            // Only one character is copied, so a placeholder after a stray brace is still found:
            // in "{x {0}" the "{0}" is replaced.
            out += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return out;
}

// The width given to fmt includes the minus sign, hence one more column for a negative number.
std::string PadNumber(long long number, int digits) { return fmt::format("{:0{}}", number, digits + (number < 0)); }

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus. In "+-5" the plus stays, so the parse fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Overflow sets the error; the end test turns away trailing characters, as in "12a".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    while (!text.empty()) out += TakeCodePoint(text);
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned char kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string out;
    for (const char32_t point : text) {
        // One continuation byte for each threshold reached: U+20AC reaches two and becomes E2 82
        // AC.
        const int following = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
        out += static_cast<char>(kLeads[following] | (point >> (6 * following)));
        for (int i = following - 1; i >= 0; --i) out += static_cast<char>(0x80 | ((point >> (6 * i)) & 0x3F));
    }
    return out;
}

std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& letter : out) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return out;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (;;) {
        const std::size_t end = text.find(separator);
        fields.emplace_back(text.substr(0, end));
        // The last field is stored before this test, so an empty text gives one empty field and
        // "a|" gives two.
        if (end == std::string_view::npos) return fields;
        text.remove_prefix(end + 1);
    }
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    // An empty `from` would match at 0 forever without shortening the text. Inserted text is not
    // searched again, so replacing "a" by "aa" ends.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        out.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return out.append(text);
}

}  // namespace Kyth

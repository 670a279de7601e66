/*
 * Turns a UTF-8 string into styled characters and sets them into lines. ParseText takes out the
 * tags, lets a TagStack style what remains, and has MarkLineBreaks note where a line may end, by
 * the library's rules with two corrections. The TextLayout constructor measures the characters,
 * then fills line after line, cutting at the last permitted break that fits. Glyphs keep the order
 * and number of the characters, so one index serves for both.
 */
#include "engine/ui/text_layout.h"

#include <linebreak.h>

#include "core/text.h"

namespace Engine {
namespace {

// In units of the font size; the baseline centres both capitals and Han characters in their line.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 1.0f;
constexpr std::size_t kLongestTag = 24;

// The tags open at the current character. Sizes and colours have separate stacks, so closing one
// leaves the other alone, and after <size=30><size=20></size> the size is 30 again. Bold is a
// plain switch: one </b> ends it however often it was opened.
class TagStack {
public:
    // False when it is no tag of ours.
    bool Apply(std::string_view tag) {
        if (tag == "/size") return Pop(sizes_);
        if (tag == "/color") return Pop(inks_);
        if (tag == "b" || tag == "/b") {
            bold_ = tag == "b";
            return true;
        }
        // Without '=' the search gives npos, and adding 1 wraps to 0, so the value is the whole
        // tag; the prefix tests below then refuse it. Quotes are dropped, so size="20" reads like
        // size=20.
        const std::string value = Kyth::ReplaceAll(tag.substr(tag.find('=') + 1), "\"", "");
        if (const auto size = Kyth::ParseInt(value); size && *size > 0 && tag.starts_with("size=")) {
            sizes_.push_back(static_cast<float>(*size));
        } else if (const auto ink = Color::Parse(value); ink && tag.starts_with("color=")) {
            inks_.push_back(*ink);
        } else {
            return false;
        }
        return true;
    }

    StyledCharacter Style(char32_t code) const {
        return {code, sizes_.empty() ? 0 : sizes_.back(), inks_.empty() ? std::nullopt : std::optional(inks_.back()),
                bold_};
    }

private:
    // A closing tag with nothing open still counts as a tag and is swallowed.
    static bool Pop(auto& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    std::vector<float> sizes_;
    std::vector<Color> inks_;
    bool bold_ = false;
};

// Small kana and the long-vowel mark. The library lets them begin a line, which Japanese typesetting forbids.
bool IsConditionalJapaneseStarter(char32_t code) {
    constexpr std::u32string_view kSmallKana = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーｧｨｩｪｫｬｭｮｯｰ";
    return kSmallKana.find(code) != std::u32string_view::npos || (code >= 0x31F0 && code <= 0x31FF);
}

bool IsDigit(char32_t code) { return (code >= '0' && code <= '9') || (code >= U'０' && code <= U'９'); }
bool IsSign(char32_t code) { return std::u32string_view(U"+-−＋－").find(code) != std::u32string_view::npos; }
bool IsSlash(char32_t code) { return code == '/' || code == U'／'; }

// The length of the number that begins at `first`, its sign included ("+1", "-2", "3"); 0 when none does.
std::size_t NumberLength(const std::vector<utf32_t>& codes, std::size_t first) {
    std::size_t end = first < codes.size() && IsSign(codes[first]) ? first + 1 : first;
    const std::size_t digits = end;
    while (end < codes.size() && IsDigit(codes[end])) ++end;
    // A sign without digits is no number.
    return end > digits ? end - first : 0;
}

// Numbers joined by slashes, as attack and life are written ("+1/+1", "-2/-2", "3/3"), read as one word in every
// language, but the library allows a break after the slash. A run too long for a line is still broken by the layout.
void KeepJoinedNumbersTogether(const std::vector<utf32_t>& codes, std::vector<char>& breaks) {
    for (std::size_t first = 0; first < codes.size();) {
        std::size_t end = first + NumberLength(codes, first);
        if (end == first) {
            ++first;
            continue;
        }
        bool joined = false;
        while (end < codes.size() && IsSlash(codes[end])) {
            const std::size_t next = NumberLength(codes, end + 1);
            // In "3/x" the slash is left out of the run, and the library's break after it stands.
            if (next == 0) break;
            end += 1 + next;
            joined = true;
        }
        // An entry tells about the gap after its character. For "+1/+1" at the start, end is 5 and
        // entries 0 to 3 are closed; entry 4, after the last digit, keeps the library's answer.
        if (joined) std::fill(breaks.begin() + first, breaks.begin() + end - 1, LINEBREAK_NOBREAK);
        first = end;
    }
}

void MarkLineBreaks(std::vector<StyledCharacter>& characters) {
    std::vector<utf32_t> codes;
    for (const StyledCharacter& character : characters) codes.push_back(character.Code);
    std::vector<char> breaks(codes.size());
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
    KeepJoinedNumbersTogether(codes, breaks);
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        const bool keeps_next = i + 1 < codes.size() && IsConditionalJapaneseStarter(codes[i + 1]);
        // Forced breaks are not marked here, since the layout ends a line at '\n' by itself.
        characters[i].MayBreakAfter = breaks[i] == LINEBREAK_ALLOWBREAK && !keeps_next;
    }
}

Typeface Emboldened(Typeface font) {
    return font == Typeface::Sans || font == Typeface::SansBold ? Typeface::SansBold : Typeface::SerifBold;
}

bool IsBlank(char32_t code) { return code == ' ' || code == '\n'; }

}  // namespace

std::vector<StyledCharacter> ParseText(std::string_view text, bool rich) {
    const std::u32string codes = Kyth::DecodeUtf8(text);
    std::vector<StyledCharacter> characters;
    TagStack tags;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (rich && codes[i] == '<') {
            // The closing bracket must be among the next 24 characters, so a stray '<' in a long
            // text costs only a short search.
            const std::u32string_view rest = std::u32string_view(codes).substr(i + 1, kLongestTag);
            const std::size_t length = rest.find('>');
            if (length != std::u32string_view::npos && tags.Apply(Kyth::EncodeUtf8(rest.substr(0, length)))) {
                // Stops on the '>', and the loop's own step passes it: for "<b>x", i goes from 0
                // to 2 and then to 3.
                i += length + 1;
                continue;
            }
        }
        // Dropping '\r' makes "\r\n" a single line break.
        if (codes[i] != '\r') characters.push_back(tags.Style(codes[i] == '\t' ? U' ' : codes[i]));
    }
    MarkLineBreaks(characters);
    return characters;
}

TextLayout::TextLayout(const std::vector<StyledCharacter>& characters, const TextFormat& format) {
    for (const StyledCharacter& character : characters) {
        const Typeface font = character.Bold ? Emboldened(format.Font) : format.Font;
        const float size = (character.Size > 0 ? character.Size : format.FontSize) * format.Shrink;
        // Control characters such as '\n' get no width but still a glyph, which keeps the indices
        // in step. Shrink applies to sizes set by tags as well.
        Glyphs.push_back({font, size, 0, character.Code < ' ' ? 0 : Fonts::Advance(font, character.Code) * size});
    }

    // Gives the index after the line's last character. With a wrap width of 100 and characters 30
    // wide, "ab cd" passes the limit at 'c' with 120; the last break lies after the space, so the
    // line ends at 3 and 'c' begins the next.
    auto end_of_line = [&](std::size_t first) {
        std::size_t last_break = first;
        float width = 0;
        for (std::size_t i = first; i < characters.size(); ++i) {
            if (characters[i].Code == '\n') return i + 1;
            width += Glyphs[i].Advance;
            // Blanks may hang over the edge. A line takes at least one character however narrow
            // the room is, or the loop below would never advance. The 0.01 allows for rounding
            // when the object was sized to this very text.
            if (format.WrapWidth > 0 && width > format.WrapWidth + 0.01f && i > first && !IsBlank(characters[i].Code)) {
                // No break was found since the line began, so the word is cut before this
                // character. Text::Fitted reads the flag and tries a smaller size.
                BrokeAWord |= last_break == first;
                return last_break > first ? last_break : i;
            }
            if (characters[i].MayBreakAfter) last_break = i + 1;
        }
        return characters.size();
    };

    float top = 0;
    for (std::size_t next = 0; next < characters.size();) {
        float pen = 0, width = 0, tallest = 0;
        for (const std::size_t end = end_of_line(next); next < end; ++next) {
            Glyph& glyph = Glyphs[next];
            glyph.X = std::exchange(pen, pen + glyph.Advance);
            glyph.Line = static_cast<int>(Lines.size());
            tallest = std::max(tallest, glyph.Size);
            // Trailing blanks don't count in the width, so they can't push centred or
            // right-aligned text aside.
            if (!IsBlank(characters[next].Code)) width = pen;
        }
        Lines.push_back({width, top + tallest * kBaseline});
        // LineSpacing counts between lines and not below the last: two lines of size 24 at spacing
        // 1.5 start at 0 and 45 and end at 75, not 90.
        Size = {std::max(Size.x, width), top + tallest * kLineHeight};
        top += tallest * kLineHeight * format.LineSpacing;
    }
    // A final line break opens an empty line.
    if (!characters.empty() && characters.back().Code == '\n') Size.y = top + Glyphs.back().Size * kLineHeight;
}

}  // namespace Engine

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/fonts.h"

namespace Engine {

// A character with what its tags gave it.
struct StyledCharacter {
    char32_t Code = 0;
    float Size = 0;  // the text's own when 0
    std::optional<Color> Ink;
    bool Bold = false;
    bool MayBreakAfter = false;
};

// Reads <size=N>, <color=#rrggbb> and <b>, nested at will. Anything else in angle brackets is plain text.
std::vector<StyledCharacter> ParseText(std::string_view text, bool rich);

struct TextFormat {
    Typeface Font = Typeface::Sans;
    float FontSize = 0;
    float Shrink = 1;  // multiplies every size
    float LineSpacing = 1;
    float WrapWidth = 0;  // no wrapping when 0
};

// Characters set into lines. Positions count rightwards from the line's start and downwards from the block's top.
struct TextLayout {
    struct Glyph {
        Typeface Font;
        float Size, X, Advance;
        int Line;
    };
    struct Line {
        float Width, Baseline;
    };

    TextLayout() = default;
    TextLayout(const std::vector<StyledCharacter>& characters, const TextFormat& format);

    std::vector<Glyph> Glyphs;  // one for each character
    std::vector<Line> Lines;
    Vec2 Size{0};
    bool BrokeAWord = false;  // one that is longer than a line
};

}  // namespace Engine

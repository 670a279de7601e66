#pragma once

#include "core/describe.h"
#include "engine/render/texture.h"

namespace Engine {

BOOST_DEFINE_ENUM_CLASS(Typeface, Sans, SansBold, Serif, SerifBold)

// Which regional forms of the Han characters are drawn. Japanese also has the narrow quotation marks of Latin text.
enum class FontRegion { Japanese = 0, SimplifiedChinese = 2, TraditionalChinese = 3 };

// A glyph in the atlas; its place is in pixels from the pen on the baseline.
struct GlyphPicture {
    Rect Place;
    Rect Uv;
};

// The typefaces, and the atlas into which glyphs are drawn when first needed at a size.
namespace Fonts {

void SetRegion(FontRegion region);
FontRegion Region();

// In units of the font size.
float Advance(Typeface typeface, char32_t character);
inline constexpr int kShiftsPerPixel = 3;
// With `outline` above 0, the glyph grown by that many pixels all round; `shift` moves it right by parts of a pixel.
GlyphPicture Picture(Typeface typeface, char32_t character, int pixel_size, float outline, int shift);
const TexturePtr& Atlas();
// Empties the atlas if it is nearly full; no glyph of an earlier frame may be used after it.
void BeginFrame();

}  // namespace Fonts
}  // namespace Engine

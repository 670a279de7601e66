/*
 * Measures, fits and draws styled text, and reveals it over time. Text parses its string on first
 * need and keeps the characters; Fitted then tries smaller and smaller layouts until one fits the
 * rectangle, and keeps that until the string or one of the values in Setting changes. Drawing,
 * caret points and the overflow test share this layout, so they agree on where a glyph is.
 * Typewriter only raises VisibleCharacters from a routine, which leaves the characters in their
 * final places.
 */
#include "engine/ui/text.h"

#include "core/text.h"
#include "engine/render/painter.h"
#include "engine/world.h"

namespace Engine {
namespace {

constexpr float kShrinkStep = 0.05f;
constexpr float kExactSizesUpTo = 32;
constexpr float kLargestRaster = 160;
constexpr char32_t kFirstWideCharacter = 0x2E80;

// Large and growing texts share a few sizes, or every frame of a zoom would draw new glyphs.
int RasterSize(float pixels) {
    // Above 32 the size is rounded up to the next quarter power of two, so 40 becomes 2^5.5, about
    // 45. Past the largest raster the glyphs are stretched.
    if (pixels > kExactSizesUpTo) pixels = std::min(std::exp2(std::ceil(std::log2(pixels) * 4) / 4), kLargestRaster);
    return std::max(static_cast<int>(pixels + 0.5f), 4);
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    characters_.reset();
    // Setting does not hold the string, so a new one must drop the fitted layout by hand. A new
    // font size needs no such step, as it is part of Setting.
    fitted_for_.reset();
    if (FitWidth || FitHeight) Owner().MarkLayoutDirty();
}

void Text::SetFontSize(float size) {
    if (std::exchange(font_size_, size) != size && (FitWidth || FitHeight)) Owner().MarkLayoutDirty();
}

const std::vector<StyledCharacter>& Text::Characters() const {
    if (!characters_) characters_ = ParseText(text_, Rich);
    return *characters_;
}

std::string Text::PlainText() const {
    std::u32string codes;
    for (const StyledCharacter& character : Characters()) codes += character.Code;
    return Kyth::EncodeUtf8(codes);
}

TextLayout Text::LayOut(float shrink, bool wrap) const {
    // A rectangle without width gives a wrap width of 0, which means no wrapping.
    return {Characters(), {Font, font_size_, shrink, LineSpacing, wrap ? std::max(Owner().Size().x, 0.0f) : 0}};
}

float Text::PreferredWidth() const { return LayOut(1, false).Size.x; }

float Text::PreferredHeight() const { return LayOut(1, Wrap).Size.y; }

bool Text::Fits(const TextLayout& layout) const {
    // The blank above the first line and below the last may stick out.
    const Vec2 room = Owner().Size(), inked = layout.Size - Vec2(0.5f, font_size_ / 4);
    return (room.x <= 0 || inked.x <= room.x) && (room.y <= 0 || inked.y <= room.y);
}

const TextLayout& Text::Fitted() const {
    const Setting setting{Font, Fonts::Region(), font_size_, LineSpacing, MinShrink, Wrap, Owner().Size()};
    if (fitted_for_ == setting) return fitted_;
    // Tries 1, 0.95, 0.9 and so on down to MinShrink. A layout that had to cut a word is refused
    // while a smaller one may be tried, except with FitHeight, where the object grows instead. The
    // lower bound in the exit test ends the loop even when MinShrink is 0. If nothing fits, the
    // smallest layout stays, and Overflows reports it.
    for (float shrink = 1;; shrink = std::max(shrink - kShrinkStep, MinShrink)) {
        fitted_ = LayOut(shrink, Wrap);
        if ((Fits(fitted_) && (!fitted_.BrokeAWord || FitHeight)) || shrink <= std::max(MinShrink, kShrinkStep)) break;
    }
    fitted_for_ = setting;
    return fitted_;
}

bool Text::Overflows() const { return !Fits(Fitted()); }

void Text::AfterChildren() {
    // Width goes first, because PreferredHeight wraps to the width the object has by then.
    if (FitWidth) Owner().SetSize({PreferredWidth(), Owner().Size().y});
    if (FitHeight) Owner().SetSize({Owner().Size().x, PreferredHeight()});
}

Vec2 Text::LineStart(const TextLayout& layout, int line) const {
    const Rect room = Owner().LocalRect();
    // Across, each line is aligned by its own width; downwards, the block moves as a whole.
    const Vec2 indent = (room.Size() - Vec2(layout.Lines[line].Width, layout.Size.y)) * AlignShare(Align, AlignY);
    return {room.Min.x + indent.x, room.Max.y - indent.y - layout.Lines[line].Baseline};
}

Rect Text::Bounds() const {
    const Rect room = Owner().LocalRect();
    if (!room.IsEmpty()) return room;
    // With no width to fill the indent turns negative: centred text 80 wide starts 40 to the left
    // of the point.
    const Vec2 size = Fitted().Size, indent = (room.Size() - size) * AlignShare(Align, AlignY);
    const Vec2 low(room.Min.x + indent.x, room.Max.y - indent.y - size.y);
    return {low, low + size};
}

Vec2 Text::CaretPoint(int index) const {
    const TextLayout& layout = Fitted();
    // There is no glyph to measure from, so a single space shows where the first baseline would
    // be.
    if (layout.Glyphs.empty()) return LineStart(TextLayout({StyledCharacter{' '}}, {Font, font_size_}), 0);
    const int last = static_cast<int>(layout.Glyphs.size()) - 1;
    const TextLayout::Glyph& glyph = layout.Glyphs[std::clamp(index, 0, last)];
    // An index past the end gives the right edge of the last glyph.
    return LineStart(layout, glyph.Line) + Vec2(glyph.X + (index > last ? glyph.Advance : 0), 0);
}

void Text::Draw(Painter& painter) {
    if (text_.empty() || Tint.a <= 0) return;
    // The tint is the ink of untagged characters; only its opacity reaches the others, the outline and the shadow.
    painter.Begin(*this, Fonts::Atlas(), kWhite.WithAlpha(Tint.a));
    if (Shadow != Vec2(0)) DrawGlyphs(painter, Shadow, Outline, ShadowColor);
    if (Outline > 0) DrawGlyphs(painter, Vec2(0), Outline, OutlineColor);
    DrawGlyphs(painter, Vec2(0), 0, std::nullopt);
}

void Text::DrawGlyphs(Painter& painter, Vec2 offset, float outline, std::optional<Color> ink) const {
    const TextLayout& layout = Fitted();
    const float pixels_per_unit = painter.PixelsPerUnit();
    // Written this way round so that NaN is turned away too.
    if (!(pixels_per_unit > 0)) return;
    const bool upright = painter.IsUpright();
    const int count = VisibleCharacters < 0 ? CharacterCount() : std::min(VisibleCharacters, CharacterCount());

    Vec2 line_start;
    for (int i = 0; i < count; ++i) {
        const TextLayout::Glyph& glyph = layout.Glyphs[i];
        // CharacterCount, called above on either branch, has filled characters_, and its indices
        // match those of Glyphs.
        const StyledCharacter& character = (*characters_)[i];
        // Must come before the skip below, as a line can begin with a blank.
        if (i == 0 || glyph.Line != layout.Glyphs[i - 1].Line) line_start = LineStart(layout, glyph.Line) + offset;
        if (character.Code <= ' ' || !(glyph.Size > 0)) continue;

        // Upright text of reading size is laid pixel on pixel, which keeps it sharp; tiny or turned text is drawn
        // finer and scaled down.
        const float pixels = glyph.Size * pixels_per_unit;
        const bool exact = upright && pixels >= 12 && pixels <= kExactSizesUpTo;
        // Text 8 pixels high, for example, is rasterized at 12 and scaled down.
        const int raster = RasterSize(upright && pixels >= 12 ? pixels : pixels * 1.5f);
        const float scale = exact ? 1 / pixels_per_unit : glyph.Size / static_cast<float>(raster);
        Vec2 pen = line_start + Vec2(glyph.X, 0);
        int shift = 0;
        if (exact) {
            // Whole pixels are too coarse for the spacing of Latin letters.
            const bool fine = character.Code < kFirstWideCharacter;
            // The pen moves to a whole pixel while `wanted` keeps the exact place; the difference,
            // counted in steps of a pixel, picks a picture drawn with that shift. A shift can't be
            // negative, so the pen is first moved a third of a pixel left.
            const float wanted = std::exchange(pen, painter.SnapToPixel(pen - Vec2(fine ? scale / 3 : 0, 0))).x;
            if (fine)
                shift = std::clamp<int>(std::lround((wanted - pen.x) / scale * Fonts::kShiftsPerPixel), 0,
                                        Fonts::kShiftsPerPixel - 1);
        }

        // The outline is passed in raster pixels, and the picture's place is scaled back to the
        // text's units.
        const GlyphPicture picture = Fonts::Picture(glyph.Font, character.Code, raster, outline / scale, shift);
        painter.Quad({pen + picture.Place.Min * scale, pen + picture.Place.Max * scale}, picture.Uv,
                     ink.value_or(character.Ink.value_or(Tint.WithAlpha(1))));
    }
}

void Typewriter::Play(std::string text, float seconds_per_character, Action on_complete) {
    typing_.Stop();
    // Replaces the callback of a text still being typed, which is then not called.
    on_complete_ = std::move(on_complete);
    Owner().Get<Text>()->SetText(std::move(text));
    typing_ = StartRoutine(Type(seconds_per_character));
}

void Typewriter::Finish() {
    if (!IsTyping()) return;
    typing_.Stop();
    Owner().Get<Text>()->VisibleCharacters = -1;
    // Emptied before the call, so that the callback can call Play and its new callback survives.
    Invoke(std::exchange(on_complete_, {}));
}

Routine Typewriter::Type(float seconds_per_character) {
    const Ref<Text> label = Owner().Get<Text>();
    const double start = Time::Now();
    label->VisibleCharacters = 0;
    do {
        co_await NextFrame();
        // Counted from the time passed, not from frames, so a slow frame reveals several
        // characters: at 0.05 seconds each, 10 are out after half a second. The 1e-3 makes up for
        // rounding, which could turn 2 into 1.9999 and show one too few. Even an empty text takes
        // one frame to complete.
        label->VisibleCharacters =
            static_cast<int>((Time::Now() - start) / std::max(seconds_per_character, 1e-4f) + 1e-3);
    } while (label->VisibleCharacters < label->CharacterCount());
    Finish();
}

}  // namespace Engine

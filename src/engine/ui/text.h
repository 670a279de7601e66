#pragma once

#include <string>

#include "engine/render/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"

namespace Engine {

// UTF-8 text in its object's rectangle. It wraps, and by default shrinks rather than overflow. A rectangle without
// width or height sets no limit that way.
class Text : public Graphic, public LayoutStep {
public:
    Typeface Font = Typeface::Sans;
    HorizontalAlign Align = HorizontalAlign::Center;
    VerticalAlign AlignY = VerticalAlign::Middle;
    float LineSpacing = 1;
    bool Wrap = true;
    bool Rich = true;                          // tags are read; turn it off for what players wrote
    float MinShrink = 0.5f;                    // of the font size; 1 never shrinks
    bool FitWidth = false, FitHeight = false;  // the object takes the size of the text
    float Outline = 0;
    Color OutlineColor = kBlack;
    Vec2 Shadow{0};  // its offset
    Color ShadowColor{0, 0, 0, 0.6f};

    // Only so many characters are drawn, in the places they have in the whole text; all when negative.
    int VisibleCharacters = -1;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    float FontSize() const { return font_size_; }
    void SetFontSize(float size);

    // At full size: the width without wrapping, and the height when wrapped to the present width.
    float PreferredWidth() const;
    float PreferredHeight() const;

    std::string PlainText() const;  // without tags
    int CharacterCount() const { return static_cast<int>(Characters().size()); }
    // True when even the smallest size allowed does not fit.
    bool Overflows() const;
    // The point on the baseline before that character, in the object's space.
    Vec2 CaretPoint(int index) const;

    void AfterChildren() override;
    void Draw(Painter& painter) override;
    Rect Bounds() const override;

private:
    struct Setting {
        Typeface Font;
        FontRegion Region;
        float FontSize, LineSpacing, MinShrink;
        bool Wrap;
        Vec2 Room;
        bool operator==(const Setting&) const = default;
    };

    const std::vector<StyledCharacter>& Characters() const;
    TextLayout LayOut(float shrink, bool wrap) const;
    bool Fits(const TextLayout& layout) const;
    const TextLayout& Fitted() const;
    Vec2 LineStart(const TextLayout& layout, int line) const;
    void DrawGlyphs(Painter& painter, Vec2 offset, float outline, std::optional<Color> ink) const;

    std::string text_;
    float font_size_ = 24;
    mutable std::optional<std::vector<StyledCharacter>> characters_;
    mutable std::optional<Setting> fitted_for_;
    mutable TextLayout fitted_;

    ENGINE_MEMBERS(Text, Graphic, text_, font_size_, Font, Align, AlignY, LineSpacing, Wrap, Rich, MinShrink, FitWidth,
                   FitHeight, Outline, OutlineColor, Shadow, ShadowColor)
};

// Reveals the text on its object one character at a time. Tags take no time.
class Typewriter : public Component {
public:
    void Play(std::string text, float seconds_per_character = 0.05f, Action on_complete = {});
    // Shows the rest at once and reports completion, if it is still typing.
    void Finish();
    bool IsTyping() const { return typing_.IsRunning(); }

private:
    Routine Type(float seconds_per_character);

    RoutineHandle typing_;
    Action on_complete_;
};

}  // namespace Engine

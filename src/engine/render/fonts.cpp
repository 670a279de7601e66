/*
 * Renders glyphs with FreeType into one shared coverage texture and remembers where each picture
 * lies. The functions in Fonts pass their calls to a single FontLibrary, which renders a glyph
 * when it is first asked for and answers from its tables afterwards. BeginFrame has to run before
 * a frame's first glyph: it empties the atlas and the picture table together, since a remembered
 * picture would otherwise point at pixels that now belong to another glyph. Advances don't depend
 * on the atlas and stay.
 */
#include "engine/render/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cstring>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/world.h"

namespace Engine {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/opentype/noto/";
constexpr const char* kFontFiles[] = {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", "NotoSerifCJK-Regular.ttc",
                                      "NotoSerifCJK-Bold.ttc"};
constexpr int kAtlasSide = 2048;
// Empty pixels around a glyph keep linear filtering from picking up its neighbors.
constexpr int kPadding = 1;
constexpr int kOutlineSteps = 4;  // per pixel

// Packs small bitmaps into rows of like height.
class GlyphAtlas {
public:
    const TexturePtr Page = Texture::MakeCoverageMap({kAtlasSide, kAtlasSide});

    // True above 1536 of the 2048 rows. It is asked between frames, so the last quarter is there
    // for glyphs that turn up during one.
    bool IsNearlyFull() const { return used_height_ > kAtlasSide * 3 / 4; }

    void Clear() {
        std::ranges::fill(Page->Coverage, 0);
        // Rows above used_height_ were never written, so only those below it need to go to the
        // graphics card again.
        Page->MarkRowsChanged(0, std::exchange(used_height_, 0));
        shelves_.clear();
    }

    // An empty picture when there is no room; the next frame makes some.
    GlyphPicture Add(const FT_BitmapGlyphRec& glyph) {
        const FT_Bitmap& bitmap = glyph.bitmap;
        const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.rows) + 2 * kPadding;
        // A glyph without pixels, such as a space, takes no room.
        const auto corner = bitmap.width == 0 ? std::nullopt : Reserve(size);
        if (!corner) return {};
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            // FreeType gives the top row first while the atlas counts y upward, so rows are
            // written in reverse.
            const int y = corner->y + kPadding + static_cast<int>(bitmap.rows - 1 - row);
            std::memcpy(&Page->Coverage[y * kAtlasSide + corner->x + kPadding], bitmap.buffer + row * bitmap.pitch,
                        bitmap.width);
        }
        Page->MarkRowsChanged(corner->y, corner->y + size.y);
        // left and top lead from the pen to the bitmap's top left corner, with y upward. With a
        // top of 10 and 12 rows, size.y is 14 and the picture reaches from 10 + 1 - 14 = -3 up to
        // 11, padding included.
        const Vec2 low(glyph.left - kPadding, glyph.top + kPadding - size.y);
        return {{low, low + Vec2(size)}, {Vec2(*corner) / float{kAtlasSide}, Vec2(*corner + size) / float{kAtlasSide}}};
    }

private:
    // Heights are rounded up to a multiple of 8, so 13 and 16 share a shelf. When a shelf has no
    // width left, a new one of that height takes its place, and what was left of the old one stays
    // empty until Clear.
    std::optional<glm::ivec2> Reserve(glm::ivec2 size) {
        const int height = (size.y + 7) / 8 * 8;
        auto shelf = shelves_.find(height);
        if (shelf == shelves_.end() || shelf->second.x + size.x > kAtlasSide) {
            if (used_height_ + height > kAtlasSide || size.x > kAtlasSide) return std::nullopt;
            shelf = shelves_.insert_or_assign(height, glm::ivec2(0, used_height_)).first;
            used_height_ += height;
        }
        return std::exchange(shelf->second, shelf->second + glm::ivec2(size.x, 0));
    }

    std::map<int, glm::ivec2> shelves_;  // the next free corner, by height
    int used_height_ = 0;
};

class FontLibrary {
public:
    FontLibrary() {
        if (FT_Init_FreeType(&library_) || FT_Stroker_New(library_, &stroker_)) {
            throw std::runtime_error("cannot start FreeType");
        }
    }
    // The stroker was made from the library, so it goes first. Closing the library also closes the
    // faces opened from it.
    ~FontLibrary() {
        FT_Stroker_Done(stroker_);
        FT_Done_FreeType(library_);
    }

    FontRegion Region = FontRegion::SimplifiedChinese;
    GlyphAtlas Atlas;
    std::unordered_map<std::uint64_t, GlyphPicture> Pictures;

    // In parts of the font size, so one entry serves every size: 500 units in a font of 1000 to
    // the em give 0.5.
    float Advance(Typeface typeface, char32_t character) {
        const auto [entry, is_new] = advances_.try_emplace(Key(typeface, character, 0, 0));
        if (is_new) {
            const FT_Face face = Face(typeface);
            FT_Fixed advance = 0;
            FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
            entry->second = static_cast<float>(advance) / face->units_per_EM;
        }
        return entry->second;
    }

    GlyphPicture Picture(Typeface typeface, char32_t character, int pixel_size, float outline, int shift) {
        // Rounds up to quarter pixels, so nearby widths share a picture: 0.3 gives 1.2, then 2
        // steps, or half a pixel. The cap keeps the steps within the eight bits they have in the
        // key.
        const int outline_steps = std::min(static_cast<int>(std::ceil(outline * kOutlineSteps)), 255);
        const auto [entry, is_new] =
            Pictures.try_emplace(Key(typeface, character, pixel_size, outline_steps << 8 | shift));
        if (is_new) entry->second = Render(Face(typeface), character, pixel_size, outline_steps, shift);
        return entry->second;
    }

private:
    // Counts four regions to a typeface, so typeface 2 with region 1 is 9. As the region is part
    // of the key, changing it leaves earlier entries valid.
    int FaceId(Typeface typeface) const { return static_cast<int>(typeface) * 4 + static_cast<int>(Region); }

    std::uint64_t Key(Typeface typeface, char32_t character, std::uint64_t pixel_size, std::uint64_t variant) const {
        // From the lowest bit: 24 bits of character, 16 of pixel size, 16 of variant and 8 of
        // face. A value too large for its field would spill into the next and mix up glyphs.
        return character | pixel_size << 24 | variant << 40 | static_cast<std::uint64_t>(FaceId(typeface)) << 56;
    }

    FT_Face Face(Typeface typeface) {
        FT_Face& face = faces_.at(FaceId(typeface));
        if (face) return face;
        const std::string path = std::string(kFontFolder) + kFontFiles[static_cast<int>(typeface)];
        // One font collection holds a face for each region, so the region serves as the index
        // within the file.
        if (FT_New_Face(library_, path.c_str(), static_cast<int>(Region), &face)) {
            throw std::runtime_error("cannot open the font " + path);
        }
        return face;
    }

    GlyphPicture Render(FT_Face face, char32_t character, int pixel_size, int outline_steps, int shift) {
        FT_Glyph glyph = nullptr;
        if (FT_Set_Pixel_Sizes(face, 0, pixel_size) || FT_Load_Char(face, character, FT_LOAD_NO_HINTING) ||
            FT_Get_Glyph(face->glyph, &glyph)) {
            return {};
        }
        if (outline_steps > 0) {
            // FreeType counts in 64ths of a pixel: 2 steps are 2 * 64 / 4 = 32, half a pixel.
            FT_Stroker_Set(stroker_, outline_steps * 64 / kOutlineSteps, FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            // Takes the outer border alone, which when filled is the whole glyph grown by the
            // radius. The old glyph is freed and replaced.
            FT_Glyph_StrokeBorder(&glyph, stroker_, false, true);
        }
        FT_Vector origin{shift * 64 / Fonts::kShiftsPerPixel, 0};
        // On success the bitmap replaces the outline in glyph; on failure the outline stays. So
        // the cast below holds only after success, while FT_Done_Glyph is right for both.
        const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true);
        const GlyphPicture picture = failed ? GlyphPicture{} : Atlas.Add(*reinterpret_cast<FT_BitmapGlyph>(glyph));
        FT_Done_Glyph(glyph);
        return picture;
    }

    FT_Library library_ = nullptr;
    FT_Stroker stroker_ = nullptr;
    std::array<FT_Face, 16> faces_{};
    std::unordered_map<std::uint64_t, float> advances_;
};

FontLibrary& Library() { return Shared<FontLibrary>(); }

}  // namespace

namespace Fonts {

void SetRegion(FontRegion region) { Library().Region = region; }
FontRegion Region() { return Library().Region; }
float Advance(Typeface typeface, char32_t character) { return Library().Advance(typeface, character); }
const TexturePtr& Atlas() { return Library().Atlas.Page; }

GlyphPicture Picture(Typeface typeface, char32_t character, int pixel_size, float outline, int shift) {
    return Library().Picture(typeface, character, pixel_size, outline, shift);
}

void BeginFrame() {
    FontLibrary& library = Library();
    if (!library.Atlas.IsNearlyFull()) return;
    library.Atlas.Clear();
    library.Pictures.clear();
}

}  // namespace Fonts
}  // namespace Engine

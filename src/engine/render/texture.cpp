/*
 * Makes textures from picture files and puts off keeping any pixels. Decode takes the size from
 * the PNG header and stores the encoded bytes, while FromImageFile decodes once to prove the
 * picture and then drops the result. DecodePixels starts again from the stored bytes on each call.
 * A coverage map has no file behind it: its pixels live in Coverage, and MarkRowsChanged gathers
 * the rows that its owner has written.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>

#include "core/json.h"
#include "engine/resources/resources.h"

namespace Engine {
namespace {

constexpr int kMaxSide = 8192;

struct SpriteSettings {
    Vec4 Border{0};
    float PixelsPerUnit = 2;
    bool Repeat = false;
};
BOOST_DESCRIBE_STRUCT(SpriteSettings, (), (Border, PixelsPerUnit, Repeat))

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr DecodeSurface(const std::string& bytes) {
    const SurfacePtr loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                            SDL_FreeSurface);
    return {loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface};
}

// Read from the header, so that loading a scene decodes nothing. Zero when it is no PNG file.
glm::ivec2 PngSize(std::string_view bytes) {
    // Width and height end at byte 24: the signature takes 8 bytes, the first chunk's length and
    // type 8 more, then each number 4.
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG")) return {0, 0};
    auto number_at = [&](std::size_t at) {
        std::uint32_t number = 0;
        // The bytes are big-endian, so 00 00 01 00 gives 256. Without the unsigned cast, a byte
        // above 127 could be sign-extended and spoil the higher bits.
        for (const char byte : bytes.substr(at, 4)) number = number << 8 | static_cast<std::uint8_t>(byte);
        return static_cast<int>(number);
    };
    return {number_at(16), number_at(20)};
}

// A header number of 2^31 or more has turned negative in PngSize, so the lower bound rejects it
// too.
bool IsSaneSize(glm::ivec2 size) { return std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= kMaxSide; }

}  // namespace

TexturePtr Texture::Decode(const AssetFile& file) {
    auto texture = std::make_shared<Texture>();
    texture->Name = file.Name();
    texture->PixelSize = PngSize(file.Bytes);
    if (!IsSaneSize(texture->PixelSize)) throw std::runtime_error("not a PNG picture");
    texture->file_bytes_ = file.Bytes;
    if (const auto side_file = file.From.ReadFile(file.Path + ".sprite")) {
        const auto settings = Kyth::FromJson<SpriteSettings>(*side_file);
        texture->Border = settings.Border;
        texture->PixelsPerUnit = settings.PixelsPerUnit;
        texture->Repeat = settings.Repeat;
    }
    return texture;
}

TexturePtr Texture::FromImageFile(std::string bytes, std::string name) {
    // An oversized PNG is refused before anything is decoded. A JPEG gets size zero from PngSize,
    // so it passes by its first two bytes and is measured after decoding.
    if (!IsSaneSize(PngSize(bytes)) && !bytes.starts_with("\xFF\xD8")) return nullptr;
    const SurfacePtr surface = DecodeSurface(bytes);
    if (!surface || !IsSaneSize({surface->w, surface->h})) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->Name = std::move(name);
    texture->PixelSize = {surface->w, surface->h};
    texture->file_bytes_ = std::move(bytes);
    return texture;
}

TexturePtr Texture::MakeCoverageMap(glm::ivec2 size) {
    auto texture = std::make_shared<Texture>();
    texture->PixelSize = size;
    texture->Coverage.resize(static_cast<std::size_t>(size.x) * size.y);
    return texture;
}

std::vector<std::uint8_t> Texture::DecodePixels() const {
    const SurfacePtr surface = DecodeSurface(file_bytes_);
    if (!surface || glm::ivec2(surface->w, surface->h) != PixelSize) {
        throw std::runtime_error("the picture \"" + Name + "\" is corrupt");
    }
    const int row_bytes = 4 * surface->w;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(row_bytes) * surface->h);
    for (int row = 0; row < surface->h; ++row) {
        // The surface may pad its rows, so the source advances by pitch while the result is packed
        // tightly.
        const auto* source = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
        // The format named here differs from RGBA32 on little-endian machines only in swapping red
        // and blue. Alpha is in the same byte and both colours are scaled alike, so the order
        // survives. Of three rows, row 0 lands in row 2.
        SDL_PremultiplyAlpha(surface->w, 1, SDL_PIXELFORMAT_ARGB8888, source, row_bytes, SDL_PIXELFORMAT_ARGB8888,
                             &pixels[static_cast<std::size_t>(surface->h - 1 - row) * row_bytes], row_bytes);
    }
    return pixels;
}

void Texture::MarkRowsChanged(int first, int end) {
    auto& [low, high] = changed_rows_;
    // Equal ends mean that nothing is pending. Otherwise the range grows to cover both: [2, 5) and
    // then [8, 9) give [2, 9), including the untouched rows between.
    low = low == high ? first : std::min(low, first);
    high = std::max(high, end);
}

}  // namespace Engine

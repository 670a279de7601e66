#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace Engine {

struct AssetFile;

// A picture. It is decoded only when first drawn. Texture coordinates count from the bottom left.
class Texture {
public:
    static constexpr std::array kExtensions{".png"};
    // Also reads the side file "<name>.sprite" if there is one.
    static std::shared_ptr<Texture> Decode(const AssetFile& file);
    // From the bytes of a PNG or JPEG file, such as a download; null when they are neither.
    static std::shared_ptr<Texture> FromImageFile(std::string bytes, std::string name = {});
    // One byte of coverage a pixel, drawn as white; its owner writes into Coverage and reports the rows.
    static std::shared_ptr<Texture> MakeCoverageMap(glm::ivec2 size);

    std::string Name;
    glm::ivec2 PixelSize{0};
    float PixelsPerUnit = 2;
    Vec4 Border{0};  // the nine-slice border in pixels: left, bottom, right, top
    bool Repeat = false;

    Vec2 NativeSize() const { return Vec2(PixelSize) / PixelsPerUnit; }

    // Premultiplied RGBA, bottom row first. Throws when the file is corrupt.
    std::vector<std::uint8_t> DecodePixels() const;

    std::vector<std::uint8_t> Coverage;
    void MarkRowsChanged(int first, int end);
    // The rows [first, end) changed since the last call.
    std::pair<int, int> TakeChangedRows() { return std::exchange(changed_rows_, {0, 0}); }

private:
    std::string file_bytes_;
    std::pair<int, int> changed_rows_{0, 0};
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Engine

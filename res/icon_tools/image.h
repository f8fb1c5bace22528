// Pictures as the icon generator makes them: square, opaque, pixels 0xAARRGGBB row by row
// from the top; and the same picture reduced to a palette.
#pragma once

#include <cstdint>
#include <vector>

namespace icon_tools {

struct Picture {
    int size = 0;
    std::vector<std::uint32_t> pixels;
};

struct IndexedPicture {
    int size = 0;
    int bitsPerPixel = 0;               // 4 or 8
    std::vector<std::uint32_t> palette; // 1 << bitsPerPixel colours
    std::vector<std::uint8_t> indices;  // one palette index per pixel
};

inline constexpr std::uint32_t Rgb(int r, int g, int b) {
    return 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) |
           (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

// Each pixel becomes the nearest colour of the palette (which is padded with black to
// 1 << bitsPerPixel entries).
IndexedPicture Quantize(const Picture& picture, std::vector<std::uint32_t> palette,
                        int bitsPerPixel);

// The picture the indexed one stands for.
Picture Expand(const IndexedPicture& indexed);

} // namespace icon_tools

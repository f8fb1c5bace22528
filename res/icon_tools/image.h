// Pictures as the icon generator makes them: square, pixels 0xAARRGGBB row by row from the
// top (opaque in the program's icon, transparent around the artwork on the desktop); and
// the same picture reduced to a palette.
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

// Where an artwork shows nothing.
inline constexpr std::uint32_t kTransparent = 0x00000000u;

// The colour of an artwork at (u, v) of a unit square, (0, 0) at the top left.
using ColourAt = std::uint32_t (*)(double u, double v);

// The artwork at size x size pixels, each pixel the average of samplesPerAxis squared
// samples (weighted by their opacity, so that an edge against transparency keeps its
// colour). With one sample per pixel every pixel is one of the artwork's own colours.
Picture Draw(ColourAt colourAt, int size, int samplesPerAxis);

// A 256-colour palette: these colours, then a 6x6x6 colour cube and a ramp of greys.
std::vector<std::uint32_t> With256Colours(std::vector<std::uint32_t> palette);

// Each pixel becomes the nearest colour of the palette (which is padded with black to
// 1 << bitsPerPixel entries).
IndexedPicture Quantize(const Picture& picture, std::vector<std::uint32_t> palette,
                        int bitsPerPixel);

// The picture the indexed one stands for.
Picture Expand(const IndexedPicture& indexed);

} // namespace icon_tools

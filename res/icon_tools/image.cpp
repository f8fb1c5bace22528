#include "res/icon_tools/image.h"

#include <cstddef>
#include <limits>

namespace icon_tools {
namespace {

int Channel(std::uint32_t colour, int shift) {
    return static_cast<int>((colour >> shift) & 0xFFu);
}

long Distance(std::uint32_t a, std::uint32_t b) {
    long sum = 0;
    for (int shift : {16, 8, 0}) {
        const long d = Channel(a, shift) - Channel(b, shift);
        sum += d * d;
    }
    return sum;
}

} // namespace

IndexedPicture Quantize(const Picture& picture, std::vector<std::uint32_t> palette,
                        int bitsPerPixel) {
    IndexedPicture out;
    out.size = picture.size;
    out.bitsPerPixel = bitsPerPixel;
    palette.resize(std::size_t{1} << bitsPerPixel, Rgb(0, 0, 0));
    out.palette = std::move(palette);
    out.indices.reserve(picture.pixels.size());
    for (std::uint32_t pixel : picture.pixels) {
        std::size_t best = 0;
        long bestDistance = std::numeric_limits<long>::max();
        for (std::size_t i = 0; i < out.palette.size(); ++i) {
            const long d = Distance(pixel, out.palette[i]);
            if (d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        out.indices.push_back(static_cast<std::uint8_t>(best));
    }
    return out;
}

Picture Expand(const IndexedPicture& indexed) {
    Picture out;
    out.size = indexed.size;
    out.pixels.reserve(indexed.indices.size());
    for (std::uint8_t index : indexed.indices) {
        out.pixels.push_back(indexed.palette[index]);
    }
    return out;
}

} // namespace icon_tools

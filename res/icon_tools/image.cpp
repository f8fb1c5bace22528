/*
 * Turns an artwork, given as a function of position, into pixels, and those into palette indices
 * and back. Draw calls the function at evenly spaced points inside each pixel and gives the
 * colours to Average, which changes to an opacity-weighted mean as soon as one of them is not
 * opaque. Quantize then measures each pixel against the whole palette, and Expand looks the chosen
 * entries up again, so it returns palette colours and not the drawn ones.
 */
#include "res/icon_tools/image.h"

#include <cstddef>
#include <limits>

namespace icon_tools {
namespace {

int Channel(std::uint32_t colour, int shift) {
    return static_cast<int>((colour >> shift) & 0xFFu);
}

// The squared distance in red, green and blue; opacity is left out, so a transparent pixel is
// matched as if it were black.
long Distance(std::uint32_t a, std::uint32_t b) {
    long sum = 0;
    for (int shift : {16, 8, 0}) {
        const long d = Channel(a, shift) - Channel(b, shift);
        sum += d * d;
    }
    return sum;
}

// The average of colours some of which are not opaque: each counts by its opacity.
std::uint32_t AverageWithAlpha(const std::vector<std::uint32_t>& colours) {
    unsigned long a = 0;
    unsigned long r = 0;
    unsigned long g = 0;
    unsigned long b = 0;
    for (std::uint32_t c : colours) {
        const unsigned long alpha = c >> 24;
        a += alpha;
        r += alpha * ((c >> 16) & 0xFFu);
        g += alpha * ((c >> 8) & 0xFFu);
        b += alpha * (c & 0xFFu);
    }
    // Without any opacity there is nothing to weight by, and the divisions by a below would divide
    // by zero.
    if (a == 0) {
        return kTransparent;
    }
    const unsigned long n = colours.size();
    // Opacity is averaged over all samples, colour only over the opacity found. One opaque red and
    // three transparent samples give (255 + 2) / 4 = 64 and a red still at 255, so 0x40FF0000.
    const std::uint32_t opacity = static_cast<std::uint32_t>((a + n / 2) / n) << 24;
    return opacity | (static_cast<std::uint32_t>((r + a / 2) / a) << 16) |
           (static_cast<std::uint32_t>((g + a / 2) / a) << 8) |
           static_cast<std::uint32_t>((b + a / 2) / a);
}

std::uint32_t Average(const std::vector<std::uint32_t>& colours) {
    for (std::uint32_t c : colours) {
        if ((c >> 24) != 0xFFu) {
            return AverageWithAlpha(colours);
        }
    }
    unsigned long r = 0;
    unsigned long g = 0;
    unsigned long b = 0;
    for (std::uint32_t c : colours) {
        r += (c >> 16) & 0xFFu;
        g += (c >> 8) & 0xFFu;
        b += c & 0xFFu;
    }
    // Adding half the divisor rounds to nearest: 255 and 0 give (255 + 1) / 2 = 128. The list must
    // not be empty.
    const unsigned long n = colours.size();
    return Rgb(static_cast<int>((r + n / 2) / n), static_cast<int>((g + n / 2) / n),
               static_cast<int>((b + n / 2) / n));
}

} // namespace

Picture Draw(ColourAt colourAt, int size, int samplesPerAxis) {
    Picture picture;
    picture.size = size;
    picture.pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    std::vector<std::uint32_t> samples;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            samples.clear();
            for (int sy = 0; sy < samplesPerAxis; ++sy) {
                for (int sx = 0; sx < samplesPerAxis; ++sx) {
                    // The 0.5 puts each sample in the middle of its cell: with 4 samples per axis
                    // the first lies 0.125 into the pixel.
                    const double u = (x + (sx + 0.5) / samplesPerAxis) / size;
                    const double v = (y + (sy + 0.5) / samplesPerAxis) / size;
                    samples.push_back(colourAt(u, v));
                }
            }
            picture.pixels.push_back(Average(samples));
        }
    }
    return picture;
}

std::vector<std::uint32_t> With256Colours(std::vector<std::uint32_t> palette) {
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                palette.push_back(Rgb(r * 51, g * 51, b * 51));
            }
        }
    }
    // Sixteen given colours and the cube's 216 make 232, so 24 greys follow, from 10 to 240.
    for (int i = 1; palette.size() < 256; ++i) {
        palette.push_back(Rgb(i * 10, i * 10, i * 10));
    }
    return palette;
}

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
            // On a tie the lower index stays, so the black padding never displaces an equal colour
            // listed earlier.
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

#include "res/op/icon_art.h"

#include <cmath>
#include <cstddef>

namespace res::op {
namespace {

using icon_tools::Rgb;

constexpr std::uint32_t kGround = Rgb(0x00, 0x00, 0x80);    // dark blue
constexpr std::uint32_t kBorder = Rgb(0xFF, 0x80, 0x00);    // orange
constexpr std::uint32_t kDiamond = Rgb(0xFF, 0x00, 0x00);   // red
constexpr std::uint32_t kBlade = Rgb(0xC0, 0xC0, 0xC0);     // light grey
constexpr std::uint32_t kBladeEdge = Rgb(0x80, 0x80, 0x80); // grey

// Shapes in a unit square, (0,0) top left.
constexpr double kOuter = 0.48; // the diamond's half-diagonal
constexpr double kInner = 0.39; // where the orange border ends

struct Circle {
    double x;
    double y;
    double r;
    double Distance(double u, double v) const { return std::hypot(u - x, v - y) - r; }
};

// The blade is a crescent: inside the first circle and outside the second, which is
// shifted towards the top left, so that it curves across the diamond from the lower left
// to the upper right, thickest in the middle and thinning to two points.
constexpr Circle kBack{0.40, 0.40, 0.31};
constexpr Circle kBite{0.32, 0.32, 0.30};
constexpr double kEdgeWidth = 0.035;

std::uint32_t ColourAt(double u, double v) {
    const double d = std::fabs(u - 0.5) + std::fabs(v - 0.5);
    if (d > kOuter) {
        return kGround;
    }
    if (d > kInner) {
        return kBorder;
    }
    const double back = kBack.Distance(u, v);
    const double bite = kBite.Distance(u, v);
    if (back <= 0 && bite >= 0) {
        return back > -kEdgeWidth ? kBladeEdge : kBlade;
    }
    return kDiamond;
}

std::uint32_t Average(const std::vector<std::uint32_t>& colours) {
    unsigned long r = 0;
    unsigned long g = 0;
    unsigned long b = 0;
    for (std::uint32_t c : colours) {
        r += (c >> 16) & 0xFFu;
        g += (c >> 8) & 0xFFu;
        b += c & 0xFFu;
    }
    const unsigned long n = colours.size();
    return Rgb(static_cast<int>((r + n / 2) / n), static_cast<int>((g + n / 2) / n),
               static_cast<int>((b + n / 2) / n));
}

} // namespace

icon_tools::Picture DrawIcon(int size, int samplesPerAxis) {
    icon_tools::Picture picture;
    picture.size = size;
    picture.pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    std::vector<std::uint32_t> samples;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            samples.clear();
            for (int sy = 0; sy < samplesPerAxis; ++sy) {
                for (int sx = 0; sx < samplesPerAxis; ++sx) {
                    const double u = (x + (sx + 0.5) / samplesPerAxis) / size;
                    const double v = (y + (sy + 0.5) / samplesPerAxis) / size;
                    samples.push_back(ColourAt(u, v));
                }
            }
            picture.pixels.push_back(Average(samples));
        }
    }
    return picture;
}

std::vector<std::uint32_t> Palette16() {
    // The sixteen colours of the standard display palette, orange in place of lime green.
    return {Rgb(0x00, 0x00, 0x00),
            Rgb(0x80, 0x00, 0x00),
            Rgb(0x00, 0x80, 0x00),
            Rgb(0x80, 0x80, 0x00),
            kGround,
            Rgb(0x80, 0x00, 0x80),
            Rgb(0x00, 0x80, 0x80),
            kBlade,
            kBladeEdge,
            kDiamond,
            kBorder,
            Rgb(0xFF, 0xFF, 0x00),
            Rgb(0x00, 0x00, 0xFF),
            Rgb(0xFF, 0x00, 0xFF),
            Rgb(0x00, 0xFF, 0xFF),
            Rgb(0xFF, 0xFF, 0xFF)};
}

std::vector<std::uint32_t> Palette256() {
    // The sixteen above, a 6x6x6 colour cube and a ramp of greys.
    std::vector<std::uint32_t> palette = Palette16();
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                palette.push_back(Rgb(r * 51, g * 51, b * 51));
            }
        }
    }
    for (int i = 1; palette.size() < 256; ++i) {
        palette.push_back(Rgb(i * 10, i * 10, i * 10));
    }
    return palette;
}

} // namespace res::op

// The artwork of QuellmarkOP's icon: a grey curved blade inside an orange-bordered red
// diamond on a dark blue ground.
#include "res/icon_tools/icon_art.h"

#include <cmath>
#include <cstddef>

namespace icon_art {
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

// The artwork on this ground.
template <std::uint32_t Ground> std::uint32_t ColourOn(double u, double v) {
    const double d = std::fabs(u - 0.5) + std::fabs(v - 0.5);
    if (d > kOuter) {
        return Ground;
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

} // namespace

icon_tools::Picture DrawIcon(int size, int samplesPerAxis) {
    return icon_tools::Draw(ColourOn<kGround>, size, samplesPerAxis);
}

icon_tools::Picture DrawDesktopIcon(int size, int samplesPerAxis) {
    return icon_tools::Draw(ColourOn<icon_tools::kTransparent>, size, samplesPerAxis);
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
    return icon_tools::With256Colours(Palette16());
}

} // namespace icon_art

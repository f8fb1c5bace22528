// The artwork of QuellmarkEAW's icon: an orange-brown arrowhead emblem with a white star
// inside it, and the Roman numeral II in orange at its right, on a black ground.
#include "res/icon_tools/icon_art.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace icon_art {
namespace {

using icon_tools::Rgb;

constexpr std::uint32_t kGround = Rgb(0x00, 0x00, 0x00);     // black
constexpr std::uint32_t kEmblem = Rgb(0xB0, 0x58, 0x10);     // orange-brown
constexpr std::uint32_t kStar = Rgb(0xFF, 0xFF, 0xFF);       // white
constexpr std::uint32_t kNumeral = Rgb(0xFF, 0x80, 0x00);    // orange
constexpr std::uint32_t kEmblemEdge = Rgb(0x60, 0x30, 0x08); // dark brown

struct Point {
    double x;
    double y;
};

// Whether (u, v) lies inside the polygon, by the even-odd rule.
template <std::size_t N> bool Inside(const Point (&polygon)[N], double u, double v) {
    bool inside = false;
    for (std::size_t i = 0, j = N - 1; i < N; j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.y > v) != (b.y > v) && u < (b.x - a.x) * (v - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// Shapes in a unit square, (0,0) top left. The arrowhead points up, its base cut by a notch.
constexpr Point kArrowhead[] = {{0.31, 0.06}, {0.60, 0.94}, {0.31, 0.76}, {0.02, 0.94}};
// A slightly smaller copy inside it: between the two lies the emblem's darker edge.
constexpr Point kArrowheadInner[] = {{0.31, 0.15}, {0.53, 0.84}, {0.31, 0.69}, {0.09, 0.84}};

// A five-pointed star inside the arrowhead.
constexpr Point kStarCentre{0.31, 0.55};
constexpr double kStarOuter = 0.15;
constexpr double kStarInner = 0.06;

bool InStar(double u, double v) {
    Point star[10] = {};
    for (std::size_t i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2 + static_cast<double>(i) * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? kStarOuter : kStarInner;
        star[i] = {kStarCentre.x + r * std::cos(angle), kStarCentre.y + r * std::sin(angle)};
    }
    return Inside(star, u, v);
}

// The numeral II: two upright strokes joined by a bar above and below.
bool InNumeral(double u, double v) {
    const bool bar =
        u >= 0.64 && u <= 0.97 && ((v >= 0.24 && v <= 0.33) || (v >= 0.67 && v <= 0.76));
    const bool strokes =
        v >= 0.24 && v <= 0.76 && ((u >= 0.69 && u <= 0.76) || (u >= 0.85 && u <= 0.92));
    return bar || strokes;
}

// The artwork on this ground.
template <std::uint32_t Ground> std::uint32_t ColourOn(double u, double v) {
    if (InNumeral(u, v)) {
        return kNumeral;
    }
    if (!Inside(kArrowhead, u, v)) {
        return Ground;
    }
    if (InStar(u, v)) {
        return kStar;
    }
    return Inside(kArrowheadInner, u, v) ? kEmblem : kEmblemEdge;
}

} // namespace

icon_tools::Picture DrawIcon(int size, int samplesPerAxis) {
    return icon_tools::Draw(ColourOn<kGround>, size, samplesPerAxis);
}

icon_tools::Picture DrawDesktopIcon(int size, int samplesPerAxis) {
    return icon_tools::Draw(ColourOn<icon_tools::kTransparent>, size, samplesPerAxis);
}

std::vector<std::uint32_t> Palette16() {
    // The sixteen colours of the standard display palette, the emblem's in place of olive,
    // its edge in place of dark green and the numeral's orange in place of lime green.
    return {kGround,
            Rgb(0x80, 0x00, 0x00),
            kEmblemEdge,
            kEmblem,
            Rgb(0x00, 0x00, 0x80),
            Rgb(0x80, 0x00, 0x80),
            Rgb(0x00, 0x80, 0x80),
            Rgb(0xC0, 0xC0, 0xC0),
            Rgb(0x80, 0x80, 0x80),
            Rgb(0xFF, 0x00, 0x00),
            kNumeral,
            Rgb(0xFF, 0xFF, 0x00),
            Rgb(0x00, 0x00, 0xFF),
            Rgb(0xFF, 0x00, 0xFF),
            Rgb(0x00, 0xFF, 0xFF),
            kStar};
}

std::vector<std::uint32_t> Palette256() {
    return icon_tools::With256Colours(Palette16());
}

} // namespace icon_art

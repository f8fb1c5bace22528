// The OP demo's settings: the late years and an era of its own (Late, where a missing key
// leaves the era to the game); seven empires and Unaligned Pirates (bit 16) in the mixed set.
#include "editions/mod_support.h"
#include "tools/demo_prefix.h"

namespace tools {
namespace {

using enum edition::Field;

constexpr DemoValue kValues[] = {
    {Multiplier, "1.25"},
    {Type, "1"},
    {RaceSetSingle, "255"},
    {RaceSetMixed, "65663"},
    {Race, "65663"},
    {Hull, "8184"},
    {HullOddsA, "1093813840"},
    {HullOddsB, "339160380"},
    {HullOddsC, "657950"},
    {Era, "2"},
    {LateYears, "1"},
    {UIType, "1"},
    {ModSupport, edition::kDefaultModSupportText.text},
};

} // namespace

std::span<const DemoValue> DemoValues() {
    return kValues;
}

} // namespace tools

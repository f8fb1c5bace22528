// The EAW demo's settings: ten races, bit 8 Unaligned Pirates and bit 9 the monster, the
// eight empires and the monster in the mixed set.
#include "editions/mod_support.h"
#include "tools/demo_prefix.h"

namespace tools {
namespace {

using enum edition::Field;

constexpr DemoValue kValues[] = {
    {Multiplier, "1.25"},
    {Type, "1"},
    {RaceSetSingle, "255"},
    {RaceSetMixed, "767"},
    {Race, "767"},
    {Hull, "8184"},
    {HullOddsA, "1093813840"},
    {HullOddsB, "339160380"},
    {HullOddsC, "657950"},
    {Era, "1"},
    {UIType, "1"},
    {ModSupport, edition::kDefaultModSupportText.text},
};

} // namespace

std::span<const DemoValue> DemoValues() {
    return kValues;
}

} // namespace tools

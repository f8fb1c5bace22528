// The OP demo's settings: the late years and an era of its own ("Use Game's" is 4); seven
// empires and Unaligned Pirates (bit 16) in the mixed set.
#include "app/demo_prefix.h"

namespace app {
namespace {

using enum edition::Field;

constexpr DemoValue kValues[] = {
    {Multiplier, "1.25"},  {Type, "1"},    {RaceSetSingle, "255"},    {RaceSetMixed, "65663"},
    {Race, "65663"},       {Hull, "8184"}, {HullOddsA, "1093813840"}, {HullOddsB, "339160380"},
    {HullOddsC, "657950"}, {Era, "2"},     {LateYears, "1"},          {UIType, "1"},
    {ModSupport, "-9"},
};

} // namespace

std::span<const DemoValue> DemoValues() {
    return kValues;
}

} // namespace app

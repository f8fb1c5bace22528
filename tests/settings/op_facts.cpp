// The OP program's key order and defaults, as its users' files know them, and its registry
// entry, as its installer writes it.
#include "editions/op.h"
#include "settings_fixture.h"
#include "tests/support/program_facts.h"

namespace qmtest {

using enum IniFile;
using edition::Race;

const EditionFacts kEdition = {
    kOpFacts.registryKey,
    kOpFacts.registryValue,
    kEawFacts.registryKey,
    kEawFacts.registryValue,
    {
        {Scripts, "multiplier", "1.10", "2.35"},
        {Scripts, "type", "0", "1"},
        {Scripts, "rrace", "-1", "5"},
        {Scripts, "srace", "-1", "769"},
        {Scripts, "race", "0", "769"},
        {Scripts, "hull", "-1", "4136"},
        {Scripts, "hullpercentA", "1093813840", "-937885596"},
        {Scripts, "hullpercentB", "339160380", "67305985"},
        {Scripts, "hullpercentC", "657950", "657950"},
        {Scripts, "era", "4", "3"},
        {Scripts, "X1EraSettings", "1", "2"},
        {Sfc, "UIType", "0", "1"},
        {Scripts, "ModSupport", "-9", "18"},
    },
    4,
    1,
    {Race::Federation, Race::Klingon, Race::Romulan, Race::Lyran, Race::Hydran, Race::Gorn,
     Race::Isc, Race::Mirak, Race::OrionCartel, Race::HouseOfKorgath, Race::PrimeIndustries,
     Race::TigerHeartCartel, Race::BeastRaiders, Race::Syndicate, Race::WyldeFireCombine,
     Race::Camboro, Race::UnalignedPirates, Race::Monster},
    255, // the eight empires
};

const edition::Edition& EditionUnderTest() {
    return edition::OpEdition();
}

} // namespace qmtest

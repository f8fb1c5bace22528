// The EAW program's key order and defaults, as its users' files know them, and its registry
// entry, as its installer writes it.
#include "editions/eaw.h"
#include "settings_fixture.h"
#include "tests/support/program_facts.h"

namespace qmtest {

using enum IniFile;
using edition::Race;

const EditionFacts kEdition = {
    kEawFacts.registryKey,
    kEawFacts.registryValue,
    kOpFacts.registryKey,
    kOpFacts.registryValue,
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
        {Scripts, "era", "2", "3"},
        {Sfc, "UIType", "0", "1"},
        {Scripts, "ModSupport", "-9", "18"},
    },
    2,
    0,
    {Race::Federation, Race::Klingon, Race::Romulan, Race::Lyran, Race::Hydran, Race::Gorn,
     Race::Isc, Race::Mirak, Race::UnalignedPirates, Race::Monster},
    255, // the eight empires
};

const edition::Edition& EditionUnderTest() {
    return edition::EawEdition();
}

} // namespace qmtest

// The EAW program's edition: "Starfleet Command II", ten races, no late years key, no
// enhanced shiplist keys, and the era Late when none is stored.
#include "editions/eaw.h"

#include "editions/main_keys.h"

namespace edition {
namespace {

constexpr DecimalText kDefaultEraText{eaw::kDefaultEra};

constexpr auto kLoadKeys = MainLoadKeys<false>(kDefaultEraText.text, nullptr);
constexpr auto kSaveKeys = MainSaveKeys<false>();

constexpr Edition kEdition = {
    eaw::kRegistryKey, eaw::kRegistryValue, eaw::kScriptVersion, kLoadKeys, kSaveKeys, eaw::kRaces,
};

} // namespace

const Edition& EawEdition() {
    return kEdition;
}

} // namespace edition

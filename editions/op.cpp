// The OP program's edition: "Starfleet Command Orion Pirates", eighteen races, the late
// years key and the era "Use Game's" when none is stored.
#include "editions/op.h"

#include "editions/main_keys.h"

namespace edition {
namespace {

constexpr DecimalText kDefaultEraText{op::kDefaultEra};
constexpr DecimalText kDefaultLateYearsText{op::kDefaultLateYears};

constexpr auto kLoadKeys = MainLoadKeys<true>(kDefaultEraText.text, kDefaultLateYearsText.text);
constexpr auto kSaveKeys = MainSaveKeys<true>();

constexpr Edition kEdition = {
    op::kRegistryKey, op::kRegistryValue, op::kScriptVersion, kLoadKeys,
    kSaveKeys,        op::kRaces,         op::kOwnRaceNames,
};

} // namespace

const Edition& OpEdition() {
    return kEdition;
}

} // namespace edition

// The order in which the bindings both main dialogs share visit their controls: the hull
// checkboxes, the multiplier and the races, by their members' names. Each dialog binds its
// own controls after these.
#pragma once

#include "res/main_dialog_ids.h"

namespace qmtest {

inline constexpr int kSharedBindingOrder[] = {
    IDC_BATTLESHIP,
    IDC_CARRIER,
    IDC_DESTROYER,
    IDC_DREADNOUGHT,
    IDC_MULTIPLIER,
    IDC_FEDERATION,
    IDC_FRIGATE,
    IDC_HEAVY_BATTLECRUISER,
    IDC_HEAVY_CRUISER,
    IDC_LIGHT_CRUISER,
    IDC_NEW_HEAVY_CRUISER,
    IDC_WAR_DESTROYER,
    IDC_GORN,
    IDC_HYDRAN,
    IDC_ISC,
    IDC_KLINGON,
    IDC_LYRAN,
    IDC_MIRAK,
    IDC_MONSTER,
    IDC_UNALIGNED_PIRATES,
    IDC_ROMULAN,
};

} // namespace qmtest

// The enhanced shiplist dialog on the test's own Wine prefix, opened on its own as the main
// dialog opens it, and driven through the user entry points.
#pragma once

#include "dialogs/op/enhanced_shiplist_dlg.h"
#include "main_dlg_fixture.h"

#include <vector>

namespace qmtest {

using dialogs::op::CEnhancedShiplistDlg;

class EnhancedShiplistTest : public MainDlgTest {
protected:
    // Runs the dialog; `act` is what the user does while it is open.
    INT_PTR runEnhanced(const std::function<void(CEnhancedShiplistDlg&)>& act) {
        CEnhancedShiplistDlg enhanced;
        host.Then([&](CDialog& d) { act(static_cast<CEnhancedShiplistDlg&>(d)); });
        return enhanced.DoModal();
    }
};

// A hull row of the dialog as it is documented: its checkbox, its odds field, its bit and
// odds index, and the odds shown when the file has none; in display order.
struct HullRowFact {
    int checkbox;
    int field;
    int bit;
    int index;
    const char* defaultOdds;
};
inline constexpr HullRowFact kHullFacts[] = {
    {res::op::IDC_ENH_BATTLESHIP, res::op::IDC_ENH_BATTLESHIP_ODDS, 29, 19, "5"},
    {res::op::IDC_ENH_HEAVY_DREADNOUGHT, res::op::IDC_ENH_HEAVY_DREADNOUGHT_ODDS, 28, 18, "10"},
    {res::op::IDC_ENH_DREADNOUGHT, res::op::IDC_ENH_DREADNOUGHT_ODDS, 27, 17, "15"},
    {res::op::IDC_ENH_MONITOR, res::op::IDC_ENH_MONITOR_ODDS, 26, 16, "5"},
    {res::op::IDC_ENH_HEAVY_BATTLECRUISER, res::op::IDC_ENH_HEAVY_BATTLECRUISER_ODDS, 25, 15, "25"},
    {res::op::IDC_ENH_NEW_HEAVY_CRUISER, res::op::IDC_ENH_NEW_HEAVY_CRUISER_ODDS, 24, 14, "40"},
    {res::op::IDC_ENH_HEAVY_CRUISER, res::op::IDC_ENH_HEAVY_CRUISER_ODDS, 23, 13, "40"},
    {res::op::IDC_ENH_MEDIUM_CRUISER, res::op::IDC_ENH_MEDIUM_CRUISER_ODDS, 22, 12, "45"},
    {res::op::IDC_ENH_HEAVY_WAR_DESTROYER, res::op::IDC_ENH_HEAVY_WAR_DESTROYER_ODDS, 21, 11, "30"},
    {res::op::IDC_ENH_WAR_CRUISER, res::op::IDC_ENH_WAR_CRUISER_ODDS, 20, 10, "50"},
    {res::op::IDC_ENH_LIGHT_CRUISER, res::op::IDC_ENH_LIGHT_CRUISER_ODDS, 19, 9, "50"},
    {res::op::IDC_ENH_WAR_DESTROYER, res::op::IDC_ENH_WAR_DESTROYER_ODDS, 18, 8, "60"},
    {res::op::IDC_ENH_DESTROYER, res::op::IDC_ENH_DESTROYER_ODDS, 17, 7, "60"},
    {res::op::IDC_ENH_FRIGATE, res::op::IDC_ENH_FRIGATE_ODDS, 16, 6, "70"},
    {res::op::IDC_ENH_NEW_TUG, res::op::IDC_ENH_NEW_TUG_ODDS, 15, 5, "7"},
    {res::op::IDC_ENH_TUG, res::op::IDC_ENH_TUG_ODDS, 14, 4, "7"},
    {res::op::IDC_ENH_LIGHT_TUG, res::op::IDC_ENH_LIGHT_TUG_ODDS, 13, 3, "5"},
    {res::op::IDC_ENH_HEAVY_AUXILIARY, res::op::IDC_ENH_HEAVY_AUXILIARY_ODDS, 11, 2, "2"},
    {res::op::IDC_ENH_LARGE_AUXILIARY, res::op::IDC_ENH_LARGE_AUXILIARY_ODDS, 10, 1, "2"},
    {res::op::IDC_ENH_SMALL_AUXILIARY, res::op::IDC_ENH_SMALL_AUXILIARY_ODDS, 9, 0, "2"},
};

// A role checkbox, its bit, and whether it is ticked when the file has no roles.
struct RoleFact {
    int checkbox;
    int bit;
    bool ticked;
};
inline constexpr RoleFact kRoleFacts[] = {
    {res::op::IDC_ROLE_LINE_SHIP, 0, true},      {res::op::IDC_ROLE_MISC_WARSHIP, 1, true},
    {res::op::IDC_ROLE_LEADER_COMMAND, 2, true}, {res::op::IDC_ROLE_DRONE_BOMBARDMENT, 3, true},
    {res::op::IDC_ROLE_ESCORT, 4, true},         {res::op::IDC_ROLE_CARRIER, 5, true},
    {res::op::IDC_ROLE_PF_TENDER, 6, true},      {res::op::IDC_ROLE_FAST_CRUISER, 7, true},
    {res::op::IDC_ROLE_MAULER, 8, true},         {res::op::IDC_ROLE_POLICE, 9, true},
    {res::op::IDC_ROLE_REPAIR, 10, false},       {res::op::IDC_ROLE_COMMANDO, 11, true},
    {res::op::IDC_ROLE_HOSPITAL, 12, false},     {res::op::IDC_ROLE_SCOUT, 13, false},
    {res::op::IDC_ROLE_SURVEY, 14, false},       {res::op::IDC_ROLE_CARGO, 25, false},
    {res::op::IDC_ROLE_QSHIP, 26, true},         {res::op::IDC_ROLE_LOCAL_DEFENSE, 27, true},
};

} // namespace qmtest

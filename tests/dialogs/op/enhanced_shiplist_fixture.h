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
    {1600, 1601, 29, 19, "5"},  {1602, 1603, 28, 18, "10"}, {1604, 1605, 27, 17, "15"},
    {1606, 1607, 26, 16, "5"},  {1608, 1609, 25, 15, "25"}, {1529, 1543, 24, 14, "40"},
    {1596, 1597, 23, 13, "40"}, {1530, 1544, 22, 12, "45"}, {1534, 1545, 21, 11, "30"},
    {1531, 1546, 20, 10, "50"}, {1532, 1547, 19, 9, "50"},  {1533, 1548, 18, 8, "60"},
    {1535, 1549, 17, 7, "60"},  {1598, 1599, 16, 6, "70"},  {1536, 1550, 15, 5, "7"},
    {1557, 1551, 14, 4, "7"},   {1537, 1552, 13, 3, "5"},   {1553, 1554, 11, 2, "2"},
    {1555, 1556, 10, 1, "2"},   {1558, 1559, 9, 0, "2"},
};

// A role checkbox, its bit, and whether it is ticked when the file has no roles.
struct RoleFact {
    int checkbox;
    int bit;
    bool ticked;
};
inline constexpr RoleFact kRoleFacts[] = {
    {1760, 0, true},   {1769, 1, true},  {1763, 2, true},   {1765, 3, true},   {1767, 4, true},
    {1770, 5, true},   {1772, 6, true},  {1781, 7, true},   {1775, 8, true},   {1777, 9, true},
    {1779, 10, false}, {1782, 11, true}, {1784, 12, false}, {1793, 13, false}, {1787, 14, false},
    {1789, 25, false}, {1791, 26, true}, {1794, 27, true},
};

} // namespace qmtest

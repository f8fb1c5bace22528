#include "enhanced_shiplist_fixture.h"

#include <cstdint>

namespace qmtest {
namespace {

using namespace res::op;

// EnhhullpercentA with these odds bytes at indexes 0 to 3.
std::string PackedA(std::uint8_t o0, std::uint8_t o1, std::uint8_t o2, std::uint8_t o3) {
    const std::uint32_t packed = o0 | (o1 << 8) | (o2 << 16) | (std::uint32_t{o3} << 24);
    return "EnhhullpercentA=" + std::to_string(static_cast<std::int32_t>(packed));
}

TEST_F(EnhancedShiplistTest, WithoutEnhancedKeysTheDefaultsAreShown) {
    writeScripts({"multiplier=1.5"});
    const std::string before = ReadBytes(scriptsPath());
    const INT_PTR result = runEnhanced([&](CEnhancedShiplistDlg& d) {
        for (const HullRowFact& row : kHullFacts) {
            SCOPED_TRACE(row.checkbox);
            EXPECT_TRUE(checked(d, row.checkbox));
            EXPECT_EQ(text(d, row.field), row.defaultOdds);
            EXPECT_TRUE(enabled(d, row.field));
            EXPECT_EQ(control(d, row.field).limit, 3u);
        }
        for (const RoleFact& role : kRoleFacts) {
            EXPECT_EQ(checked(d, role.checkbox), role.ticked) << role.checkbox;
        }
        EXPECT_EQ(control(d, IDC_PRODUCTION_AVAILABILITY).curSel, 0);
        EXPECT_EQ(text(d, IDC_PRODUCTION_AVAILABILITY), "Conjectural Ships and...");
        EXPECT_EQ(d.FocusId(), IDOK) << "the first control with a tab stop";
        ui::InputTo(d).PressEsc();
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_EQ(ReadBytes(scriptsPath()), before) << "Cancel writes nothing";
    // What the opening loaded stays, Cancel or not: every hull bit, rows or none.
    EXPECT_TRUE(theSettings.IsEnhHullSet(12));
    EXPECT_TRUE(theSettings.IsEnhHullSet(31));
    EXPECT_FALSE(theSettings.IsEnhRoleSet(25));
}

TEST_F(EnhancedShiplistTest, AnAvailabilityOutsideTheListSelectsNothingAndOKStoresMinusOne) {
    const struct {
        const char* stored;
        int selected;
        const char* storedByOK;
    } cases[] = {{"5", -1, "-1"}, {"-1", -1, "-1"}, {"4", 4, "4"}, {"3.9", 3, "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        writeScripts({(std::string("EnhProductionAvailability=") + c.stored).c_str()});
        runEnhanced([&](CEnhancedShiplistDlg& d) {
            EXPECT_EQ(control(d, IDC_PRODUCTION_AVAILABILITY).curSel, c.selected);
            ui::InputTo(d).PressEnter();
        });
        EXPECT_EQ(scripts("EnhProductionAvailability"), c.storedByOK);
    }
}

TEST_F(EnhancedShiplistTest, OddsAreSignedBytesAndAClearHullShowsItsOddsDisabled) {
    // Small Auxiliary (bit 9, index 0) is clear; Large Auxiliary (bit 10, index 1) is set.
    writeScripts({PackedA(200, 128, 100, 0).c_str(), "EnhHull=1024"});
    runEnhanced([&](CEnhancedShiplistDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        EXPECT_FALSE(checked(d, IDC_ENH_SMALL_AUXILIARY));
        EXPECT_EQ(text(d, IDC_ENH_SMALL_AUXILIARY_ODDS), "-56");
        EXPECT_FALSE(enabled(d, IDC_ENH_SMALL_AUXILIARY_ODDS));
        EXPECT_TRUE(checked(d, IDC_ENH_LARGE_AUXILIARY));
        EXPECT_EQ(text(d, IDC_ENH_LARGE_AUXILIARY_ODDS), "-128")
            << "four characters, set by the program";
        EXPECT_TRUE(enabled(d, IDC_ENH_LARGE_AUXILIARY_ODDS));
        EXPECT_EQ(text(d, IDC_ENH_HEAVY_AUXILIARY_ODDS), "100");
        EXPECT_FALSE(user.Focus(IDC_ENH_SMALL_AUXILIARY_ODDS)) << "a disabled field takes no input";
        user.PressEsc();
    });
}

TEST_F(EnhancedShiplistTest, AHullCheckboxEnablesItsOddsFieldWhichKeepsItsText) {
    writeScripts({});
    runEnhanced([&](CEnhancedShiplistDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        ASSERT_TRUE(user.Focus(IDC_ENH_BATTLESHIP_ODDS));
        user.TypeText("33");
        user.Click(IDC_ENH_BATTLESHIP);
        EXPECT_FALSE(checked(d, IDC_ENH_BATTLESHIP));
        EXPECT_FALSE(enabled(d, IDC_ENH_BATTLESHIP_ODDS));
        EXPECT_EQ(text(d, IDC_ENH_BATTLESHIP_ODDS), "33");
        EXPECT_TRUE(enabled(d, IDC_ENH_HEAVY_DREADNOUGHT_ODDS)) << "only its own field";
        user.Click(IDC_ENH_BATTLESHIP);
        EXPECT_TRUE(enabled(d, IDC_ENH_BATTLESHIP_ODDS));
        EXPECT_EQ(text(d, IDC_ENH_BATTLESHIP_ODDS), "33");
        EXPECT_EQ(theSettings.GetEnhHullOdds(19), 5) << "nothing is stored before OK";
        user.PressEsc();
    });
}

TEST_F(EnhancedShiplistTest, OddsFieldsTakeAnyCharacterThreeAtMost) {
    writeScripts({});
    runEnhanced([&](CEnhancedShiplistDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        ASSERT_TRUE(user.Focus(IDC_ENH_DREADNOUGHT_ODDS));
        user.TypeText("a -7");
        EXPECT_EQ(text(d, IDC_ENH_DREADNOUGHT_ODDS), "a -");
        ASSERT_TRUE(user.Focus(IDC_ENH_MONITOR_ODDS));
        user.Paste("1234");
        EXPECT_EQ(text(d, IDC_ENH_MONITOR_ODDS), "123");
        user.PressEsc();
    });
}

} // namespace
} // namespace qmtest

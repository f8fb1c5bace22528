#include "enhanced_shiplist_fixture.h"

#include <cstdint>

namespace qmtest {
namespace {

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
        EXPECT_EQ(control(d, 1112).curSel, 0);
        EXPECT_EQ(text(d, 1112), "Conjectural Ships and...");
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
            EXPECT_EQ(control(d, 1112).curSel, c.selected);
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
        EXPECT_FALSE(checked(d, 1558));
        EXPECT_EQ(text(d, 1559), "-56");
        EXPECT_FALSE(enabled(d, 1559));
        EXPECT_TRUE(checked(d, 1555));
        EXPECT_EQ(text(d, 1556), "-128") << "four characters, set by the program";
        EXPECT_TRUE(enabled(d, 1556));
        EXPECT_EQ(text(d, 1554), "100");
        EXPECT_FALSE(user.Focus(1559)) << "a disabled field takes no input";
        user.PressEsc();
    });
}

TEST_F(EnhancedShiplistTest, AHullCheckboxEnablesItsOddsFieldWhichKeepsItsText) {
    writeScripts({});
    runEnhanced([&](CEnhancedShiplistDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        ASSERT_TRUE(user.Focus(1601));
        user.TypeText("33");
        user.Click(1600);
        EXPECT_FALSE(checked(d, 1600));
        EXPECT_FALSE(enabled(d, 1601));
        EXPECT_EQ(text(d, 1601), "33");
        EXPECT_TRUE(enabled(d, 1603)) << "only its own field";
        user.Click(1600);
        EXPECT_TRUE(enabled(d, 1601));
        EXPECT_EQ(text(d, 1601), "33");
        EXPECT_EQ(theSettings.GetEnhHullOdds(19), 5) << "nothing is stored before OK";
        user.PressEsc();
    });
}

TEST_F(EnhancedShiplistTest, OddsFieldsTakeAnyCharacterThreeAtMost) {
    writeScripts({});
    runEnhanced([&](CEnhancedShiplistDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        ASSERT_TRUE(user.Focus(1605));
        user.TypeText("a -7");
        EXPECT_EQ(text(d, 1605), "a -");
        ASSERT_TRUE(user.Focus(1607));
        user.Paste("1234");
        EXPECT_EQ(text(d, 1607), "123");
        user.PressEsc();
    });
}

} // namespace
} // namespace qmtest

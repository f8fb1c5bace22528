/*
 * Drives the enhanced shiplist dialog through edits, clicks, Reset Defaults, OK and Cancel, then
 * checks what reaches the settings record and scripts.ini. A typical test writes the starting
 * keys, opens the dialog with a callback that plays the user, and looks at the results once it has
 * closed. Ticked hulls and roles are stored as bit sets and the odds as signed bytes, four to a
 * key. The expected bits, indexes and defaults come from the fact tables of the fixture, so a new
 * row must be added there too.
 */
#include "../odds_bytes.h"
#include "enhanced_shiplist_fixture.h"
#include "tests/support/edition_handed.h"

namespace qmtest {
namespace {

using namespace res::op;

// Reset Defaults then OK: the twenty hull bits with rows, the default roles, the first
// availability, and the default odds packed four to a key.
const struct {
    const char* key;
    // The sets are signed decimal text. 201329663 is bits 0 to 9, 11, 26 and 27, the roles ticked
    // by default; 84017666 is the odds 2, 2, 2 and 5 from the low byte up.
    const char* value;
} kResetKeys[] = {
    {"EnhHull", "1073737216"},          {"EnhRoles", "201329663"},
    {"EnhProductionAvailability", "0"}, {"EnhhullpercentA", "84017666"},
    {"EnhhullpercentB", "1011222279"},  {"EnhhullpercentC", "506606140"},
    {"EnhhullpercentD", "422062125"},   {"EnhhullpercentE", "84545285"},
};

// These odds fields take any character, unlike a digits-only field, so OK has to make a number of
// whatever is there. No digits give 0, and a negative number is kept because the odds are signed.
TEST_F(EnhancedShiplistTest, OddsTextIsStoredAsItsLeadingNumberCappedAt100) {
    const struct {
        const char* typed; // null: the field keeps what the opening showed
        // Null stands for a file with index 0 at 2, a value no typed case expects back.
        const char* loadedA;
        int stored;
        // What the next opening shows, after a round trip through the file.
        const char* shownNext;
    } cases[] = {
        {"", nullptr, 0, "0"},
        {"abc", nullptr, 0, "0"},
        {"12x", nullptr, 12, "12"},
        {" 7", nullptr, 7, "7"},
        {"-5", nullptr, -5, "-5"},
        {"-99", nullptr, -99, "-99"},
        {"100", nullptr, 100, "100"},
        {"101", nullptr, 100, "100"},
        {"999", nullptr, 100, "100"},
        // Byte 128 shows with four characters; OK reads them all back.
        {nullptr, "EnhhullpercentA=128", -128, "-128"},
        {nullptr, "EnhhullpercentA=156", -100, "-100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed != nullptr ? c.typed : c.loadedA);
        // The record outlives a dialog, so without this a case could pass on the odds the last one
        // stored.
        qmtest::ResetTheSettings();
        writeScripts({c.loadedA != nullptr ? c.loadedA : "EnhhullpercentA=2"});
        runEnhanced([&](CEnhancedShiplistDlg& d) {
            ui::DialogInput& user = ui::InputTo(d);
            if (c.typed != nullptr) {
                ASSERT_TRUE(user.Focus(IDC_ENH_SMALL_AUXILIARY_ODDS)); // odds index 0
                // Focusing selects the old text, so one Delete empties the field.
                user.PressDelete();
                user.TypeText(c.typed);
                EXPECT_EQ(text(d, IDC_ENH_SMALL_AUXILIARY_ODDS), c.typed);
            }
            user.PressEnter();
        });
        EXPECT_EQ(theSettings.GetEnhHullOdds(0), c.stored);
        // The second opening reads the file that OK has just written, which shows that record,
        // file and field agree. A byte of 156 comes back as 156 - 256 = -100.
        runEnhanced([&](CEnhancedShiplistDlg& d) {
            EXPECT_EQ(text(d, IDC_ENH_SMALL_AUXILIARY_ODDS), c.shownNext);
            ui::InputTo(d).PressEsc();
        });
    }
}

// Only what the player edits is capped: odds the file holds above 100 survive an OK that
// did not touch their field, whatever else happened in the dialog.
TEST_F(EnhancedShiplistTest, OddsAbove100AreCappedOnlyWhenThePlayerEditedTheirField) {
    // Each act is one way to touch the dialog, or not, before OK. The first three leave the field
    // of index 0 unedited and must keep 120; Retype, AppendDigit and Paste edit it and must give
    // 100.
    enum class Act { Nothing, VisitOnly, EditOtherField, Retype, AppendDigit, Paste, Reset };
    const struct {
        const char* name;
        // All but two of the cases start above 100, where the cap would show if it were applied to
        // an unedited field.
        const char* loadedA; // index 0 in the low byte
        Act act;
        int stored;
    } cases[] = {
        {"untouched 120", "EnhhullpercentA=120", Act::Nothing, 120},
        {"untouched 101", "EnhhullpercentA=101", Act::Nothing, 101},
        {"untouched 127", "EnhhullpercentA=127", Act::Nothing, 127},
        {"focused and left", "EnhhullpercentA=120", Act::VisitOnly, 120},
        {"another field edited", "EnhhullpercentA=120", Act::EditOtherField, 120},
        {"the same text typed again", "EnhhullpercentA=120", Act::Retype, 100},
        {"a digit appended", "EnhhullpercentA=12", Act::AppendDigit, 100},
        {"pasted", "EnhhullpercentA=3", Act::Paste, 100},
        {"Reset Defaults", "EnhhullpercentA=120", Act::Reset, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qmtest::ResetTheSettings();
        writeScripts({c.loadedA});
        runEnhanced([&](CEnhancedShiplistDlg& d) {
            ui::DialogInput& user = ui::InputTo(d);
            switch (c.act) {
            case Act::Nothing:
                break;
            case Act::VisitOnly:
                // Gaining and losing the focus without typing is no edit, so 120 must survive.
                ASSERT_TRUE(user.Focus(IDC_ENH_SMALL_AUXILIARY_ODDS)); // odds index 0
                ASSERT_TRUE(user.PressTab());
                break;
            // An edit counts for its own field alone: 150 in index 1 is stored as 100 while index
            // 0 keeps its 120.
            case Act::EditOtherField:
                ASSERT_TRUE(user.Focus(IDC_ENH_LARGE_AUXILIARY_ODDS)); // odds index 1
                user.PressDelete();
                user.TypeText("150");
                break;
            // The field ends with the very text it opened with, yet it counts as edited. Comparing
            // the old and new texts would miss this and keep 120.
            case Act::Retype:
                ASSERT_TRUE(user.Focus(IDC_ENH_SMALL_AUXILIARY_ODDS));
                user.PressDelete();
                user.TypeText("120");
                break;
            case Act::AppendDigit:
                ASSERT_TRUE(user.Focus(IDC_ENH_SMALL_AUXILIARY_ODDS));
                // Puts the caret behind "12" with nothing selected; after the focus alone the 5
                // would replace the text instead of making 125.
                ASSERT_TRUE(user.SelectText(IDC_ENH_SMALL_AUXILIARY_ODDS, 2, 2));
                user.TypeText("5");
                EXPECT_EQ(text(d, IDC_ENH_SMALL_AUXILIARY_ODDS), "125");
                break;
            case Act::Paste:
                ASSERT_TRUE(user.Focus(IDC_ENH_SMALL_AUXILIARY_ODDS));
                user.Paste("250");
                break;
            // The reset puts in the default of index 0, which is 2, so the loaded 120 must not
            // come back.
            case Act::Reset:
                ASSERT_TRUE(user.Click(IDC_RESET_DEFAULTS));
                break;
            }
            ASSERT_TRUE(user.Click(IDOK));
        });
        EXPECT_EQ(theSettings.GetEnhHullOdds(0), c.stored);
        if (c.act == Act::EditOtherField) {
            EXPECT_EQ(theSettings.GetEnhHullOdds(1), 100) << "the edited field is capped";
        }
    }
}

// 235736075 is 11, 12, 13 and 14 from the low byte up. Changing 11 to 33 adds 22 to the lowest
// byte and so to the whole number, giving 235736097.
TEST_F(EnhancedShiplistTest, OKWithEveryBoxClearStoresEmptySets) {
    // Odds 11 to 30, none a default; Small Auxiliary's 11 is changed to 33 before its box is
    // cleared.
    writeScripts({"EnhhullpercentA=235736075", "EnhhullpercentB=303108111",
                  "EnhhullpercentC=370480147", "EnhhullpercentD=437852183",
                  "EnhhullpercentE=505224219"});
    runEnhanced([&](CEnhancedShiplistDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        ASSERT_TRUE(user.Focus(IDC_ENH_SMALL_AUXILIARY_ODDS));
        user.PressDelete();
        user.TypeText("33");
        for (const ui::ControlState& c : ui::StateOf(d).Controls()) {
            // A click toggles a box, so one that is already clear must be left alone.
            if (c.kind() == ui::ControlKind::CheckBox && c.check == BST_CHECKED) {
                user.Click(c.id());
            }
        }
        // Clearing a hull's box closes its odds field but must not lose the 33 typed there.
        EXPECT_FALSE(enabled(d, IDC_ENH_SMALL_AUXILIARY_ODDS));
        user.Click(IDOK);
    });
    EXPECT_EQ(scripts("EnhHull"), "0");
    EXPECT_EQ(scripts("EnhRoles"), "0");
    // Unticked odds are stored too, as their fields show them.
    EXPECT_EQ(scripts("EnhhullpercentA"), "235736097") << "33, 12, 13, 14";
    EXPECT_EQ(scripts("EnhhullpercentB"), "303108111");
    EXPECT_EQ(scripts("EnhhullpercentC"), "370480147");
    EXPECT_EQ(scripts("EnhhullpercentD"), "437852183");
    EXPECT_EQ(scripts("EnhhullpercentE"), "505224219");
}

// Each field gets 31 plus its index, so the order of the rows does not matter. Battleship, index
// 19, gets 50 and must be in the highest byte of the fifth key, as 19 / 4 is 4 and 19 % 4 is 3.
TEST_F(EnhancedShiplistTest, EachOddsFieldIsStoredInTheByteOfItsIndex) {
    // 31 to 50, no two alike and none a default.
    std::vector<OddsField> fields;
    for (const HullRowFact& row : kHullFacts) {
        fields.push_back({row.field, row.index});
    }
    // With no keys in the file all the hulls are ticked by default, which opens the fields that
    // TypeEachOdds must type into. All the values are below 100, so the cap plays no part.
    writeScripts({});
    runEnhanced([&](CEnhancedShiplistDlg& d) {
        TypeEachOdds(d, fields, 31);
        ui::InputTo(d).Click(IDOK);
    });
    const char* const keys[] = {"EnhhullpercentA", "EnhhullpercentB", "EnhhullpercentC",
                                "EnhhullpercentD", "EnhhullpercentE"};
    ExpectEachOddsByte([&](const char* key) { return scripts(key); }, keys, fields, 31);
}

// The file starts away from the defaults in each key. EnhRoles=1024 is bit 10, a role that is off
// by default, so the reset has to clear boxes as well as tick them.
TEST_F(EnhancedShiplistTest, ResetDefaultsShowsTheDefaultsAndOKStoresThem) {
    writeScripts({"EnhHull=0", "EnhRoles=1024", "EnhProductionAvailability=3", "EnhhullpercentA=0",
                  "EnhhullpercentB=0", "EnhhullpercentC=0", "EnhhullpercentD=0",
                  "EnhhullpercentE=-1"});
    const std::string before = ReadBytes(scriptsPath());
    const INT_PTR result = runEnhanced([&](CEnhancedShiplistDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        // Its hull bit is clear in the file, so the field opens disabled and the reset must enable
        // it again.
        EXPECT_FALSE(enabled(d, IDC_ENH_BATTLESHIP_ODDS));
        user.Click(IDC_RESET_DEFAULTS);
        for (const HullRowFact& row : kHullFacts) {
            SCOPED_TRACE(row.checkbox);
            EXPECT_TRUE(checked(d, row.checkbox));
            EXPECT_EQ(text(d, row.field), row.defaultOdds);
            EXPECT_TRUE(enabled(d, row.field));
        }
        for (const RoleFact& role : kRoleFacts) {
            EXPECT_EQ(checked(d, role.checkbox), role.ticked) << role.checkbox;
        }
        EXPECT_EQ(control(d, IDC_PRODUCTION_AVAILABILITY).curSel, 0);
        EXPECT_FALSE(ui::StateOf(d).IsEnded()) << "Reset keeps the dialog open";
        EXPECT_EQ(ReadBytes(scriptsPath()), before) << "Reset writes nothing";
        EXPECT_EQ(theSettings.GetEnhProductionAvailability(), 3) << "nor stores anything";
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    for (const auto& key : kResetKeys) {
        EXPECT_EQ(scripts(key.key), key.value) << key.key;
    }
}

// 512 is hull bit 9, 7 is role bits 0 to 2, and 16843009 is odds of 1 in each of four bytes.
TEST_F(EnhancedShiplistTest, ResetDefaultsThenCancelStoresAndWritesNothing) {
    writeScripts(
        {"EnhHull=512", "EnhRoles=7", "EnhProductionAvailability=2", "EnhhullpercentA=16843009"});
    const std::string before = ReadBytes(scriptsPath());
    const INT_PTR result = runEnhanced([&](CEnhancedShiplistDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.Click(IDC_RESET_DEFAULTS);
        // An edit on top of the reset, so Cancel has two kinds of change to throw away.
        ASSERT_TRUE(user.Focus(IDC_ENH_SMALL_AUXILIARY_ODDS));
        user.TypeText("9");
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(ReadBytes(scriptsPath()), before);
    // The record keeps what the opening loaded.
    EXPECT_EQ(theSettings.GetEnhProductionAvailability(), 2);
    EXPECT_TRUE(theSettings.IsEnhHullSet(9));
    // Hull bit 10 and role bit 3 are both on by default, so either one being set would mean that
    // the reset had reached the record.
    EXPECT_FALSE(theSettings.IsEnhHullSet(10));
    EXPECT_TRUE(theSettings.IsEnhRoleSet(2));
    EXPECT_FALSE(theSettings.IsEnhRoleSet(3));
    EXPECT_EQ(theSettings.GetEnhHullOdds(0), 1);
}

// OK builds both sets from the boxes and does not merge them with the loaded values. With all bits
// set in the file, hull bits 0 to 8, 12, 30 and 31 and role bits 15 to 24 and 28 to 31 are lost.
TEST_F(EnhancedShiplistTest, OKClearsTheBitsThatHaveNoRow) {
    writeScripts({"EnhHull=-1", "EnhRoles=-1"});
    runEnhanced([&](CEnhancedShiplistDlg& d) { ui::InputTo(d).PressEnter(); });
    EXPECT_EQ(scripts("EnhHull"), "1073737216") << "bits 9 to 11 and 13 to 29";
    EXPECT_EQ(scripts("EnhRoles"), "234913791") << "bits 0 to 14 and 25 to 27";
}

// Starting from two empty sets, each box is ticked alone. Two rows with swapped bits would pass a
// test that ticks them together, but not this one.
TEST_F(EnhancedShiplistTest, EachRowAloneWritesExactlyItsOwnBit) {
    struct Row {
        int checkbox;
        // It also tells below which of the two keys must hold the bit.
        int field; // 0 for a role
        int bit;
    };
    std::vector<Row> rows;
    for (const HullRowFact& hull : kHullFacts) {
        rows.push_back({hull.checkbox, hull.field, hull.bit});
    }
    for (const RoleFact& role : kRoleFacts) {
        rows.push_back({role.checkbox, 0, role.bit});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.checkbox);
        writeScripts({"EnhHull=0", "EnhRoles=0"});
        runEnhanced([&](CEnhancedShiplistDlg& d) {
            ui::DialogInput& user = ui::InputTo(d);
            // Taken before the click and then patched with the expected changes, so a change to
            // some other control makes the comparison fail.
            std::vector<Shown> expected = shown(d);
            user.Click(row.checkbox);
            // The click changes the box and, for a hull, its odds field's enabling; nothing
            // else.
            for (Shown& s : expected) {
                if (s.id == row.checkbox) {
                    s.check = BST_CHECKED;
                }
                if (s.id == row.field) {
                    s.enabled = true;
                }
            }
            EXPECT_EQ(shown(d), expected);
            user.Click(IDOK);
        });
        // The shift is done unsigned and then made signed, as the file holds signed numbers.
        // Battleship's bit 29 gives 536870912.
        const std::string bit = std::to_string(static_cast<std::int32_t>(1u << row.bit));
        EXPECT_EQ(scripts("EnhHull"), row.field != 0 ? bit : "0");
        EXPECT_EQ(scripts("EnhRoles"), row.field != 0 ? "0" : bit);
    }
}

// The list index is stored as it is, so the fifth item is written as 4. The control's text changes
// with its selection, so both are patched in the expected state.
TEST_F(EnhancedShiplistTest, ChoosingAnAvailabilityChangesNoOtherControl) {
    writeScripts({});
    runEnhanced([&](CEnhancedShiplistDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        std::vector<Shown> expected = shown(d);
        ASSERT_TRUE(user.ChooseItem(IDC_PRODUCTION_AVAILABILITY, 4));
        for (Shown& s : expected) {
            if (s.id == IDC_PRODUCTION_AVAILABILITY) {
                s.curSel = 4;
                s.text = "Most produced ships";
            }
        }
        EXPECT_EQ(shown(d), expected);
        user.PressEnter();
    });
    EXPECT_EQ(scripts("EnhProductionAvailability"), "4");
}

} // namespace
} // namespace qmtest

/*
 * Compares three dialog templates from res::op with the values they must have, reading only their
 * fields and opening no window. The main dialog is compared entry by entry with one table, so its
 * array order is part of the check, while the about box is addressed by index. The enhanced
 * shiplist dialog is covered by three tests that complement each other: one for the order of its
 * tab stops, one that searches for controls at known places and one that applies rules to each
 * kind. The tests share no changing state and can run in any order.
 */
#include "res/op/templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using K = ui::ControlKind;

// The adjacent literals join into one string. The comparison is exact, so the two spaces before
// the bracket and the spelling must match the template's caption character for character.
const char* const kForceEraCaption =
    "Force selection of ships created in current era  (instead of the normal \"ships in "
    "existance during era\")";

// One control as a test expects it. The id -1 marks controls that are not told apart by id, so
// several rows can share it. The rectangle is x, y, width and height: {13, 13, 358, 44} ends at x
// = 13 + 358 = 371, which leaves 7 of the main window's 378 units on the right.
struct Expected {
    int id;
    ui::ControlKind kind;
    const char* caption;
    ui::DlgRect rect;
};

// The main dialog's controls in tab order, as the layout of the window is documented.
const Expected kMainControls[] = {
    {-1, K::GroupBox, "Difficulty", {13, 13, 358, 44}},
    {1033, K::Trackbar, "Slider1", {19, 26, 159, 15}},
    {2, K::PushButton, "Cancel", {13, 406, 50, 14}},
    {1000, K::ReadOnlyEdit, "", {189, 31, 40, 12}},
    {-1,
     K::Static,
     "Easy                 Avg              Hard              Nasty",
     {23, 44, 151, 8}},
    {-1, K::Static, "AI Intelligence:", {259, 19, 48, 8}},
    {1034, K::DropDownList, "", {259, 32, 81, 52}},
    {-1, K::Static, "Use:", {20, 76, 16, 8}},
    {-1, K::GroupBox, "Races", {13, 61, 358, 82}},
    {1031, K::SortedDropDownList, "", {39, 75, 66, 56}},
    {1001, K::CheckBox, "Federation", {20, 90, 49, 10}},
    {1005, K::CheckBox, "Lyran", {20, 126, 33, 10}},
    {1007, K::CheckBox, "Mirak", {109, 126, 33, 10}},
    {1002, K::CheckBox, "Klingon", {20, 102, 39, 10}},
    {1004, K::CheckBox, "Gorn", {109, 102, 31, 10}},
    {1008, K::CheckBox, "ISC", {109, 114, 27, 10}},
    {1010, K::CheckBox, "Monster (Odds %):", {229, 76, 73, 10}},
    {1003, K::CheckBox, "Romulan", {20, 114, 44, 10}},
    {1006, K::CheckBox, "Hydran", {109, 90, 39, 10}},
    {1009, K::CheckBox, "Unaligned Pirates", {134, 76, 71, 10}},
    {1012, K::PushButton, "Reset Defaults", {70, 406, 56, 14}},
    {1, K::DefPushButton, "OK", {321, 406, 50, 14}},
    {1048, K::Edit, "", {306, 74, 28, 14}},
    {1049, K::CheckBox, "Orion Cartel", {193, 90, 53, 10}},
    {1050, K::CheckBox, "House of Korgath", {193, 102, 71, 10}},
    {1051, K::CheckBox, "Prime Industries", {193, 114, 65, 10}},
    {1052, K::CheckBox, "Tiger Heart Cartel", {193, 126, 71, 10}},
    {1053, K::CheckBox, "Beast Raiders", {281, 90, 60, 10}},
    {1054, K::CheckBox, "Syndicate", {281, 102, 47, 10}},
    {1055, K::CheckBox, "WyldeFire Combine", {281, 114, 77, 10}},
    {1056, K::CheckBox, "Camboro", {281, 126, 44, 10}},
    {-1, K::GroupBox, "Mod Support", {13, 341, 358, 56}},
    {1200, K::RadioButton, "Early", {303, 170, 31, 10}},
    {1102,
     K::CheckBox,
     "Attempt to improve fighter loadouts on AI carrier ships",
     {19, 351, 183, 10}},
    {1201, K::RadioButton, "Middle", {303, 183, 37, 10}},
    {-1, K::Static, "(option: off)", {303, 242, 36, 8}},
    {1202, K::RadioButton, "Late", {303, 196, 30, 10}},
    {-1, K::Static, "Force AI fleet Era to:", {297, 158, 66, 8}},
    {1203, K::RadioButton, "Advanced", {303, 209, 49, 10}},
    {1028, K::CheckBox, "", {21, 170, 8, 10}},
    {-1, K::Static, "Battleship", {87, 170, 32, 8}},
    {1204, K::RadioButton, "Use Game's", {303, 232, 54, 10}},
    {1038, K::Edit, "", {49, 170, 23, 14}},
    {-1, K::GroupBox, "Hulls", {13, 145, 276, 113}},
    {-1, K::Static, "Dreadnought", {87, 187, 42, 8}},
    {1039, K::Edit, "", {49, 187, 23, 14}},
    {1026, K::CheckBox, "", {21, 204, 8, 10}},
    {-1, K::Static, "Carrier", {87, 204, 21, 8}},
    {1040, K::Edit, "", {49, 204, 23, 14}},
    {1025, K::CheckBox, "", {21, 221, 8, 10}},
    {-1, K::Static, "Heavy Battlecruiser", {87, 221, 62, 8}},
    {1041, K::Edit, "", {49, 221, 23, 14}},
    {1024, K::CheckBox, "", {21, 238, 8, 10}},
    {-1, K::Static, "New Heavy Cruiser", {87, 238, 62, 8}},
    {1042, K::Edit, "", {49, 238, 23, 14}},
    {1023, K::CheckBox, "", {165, 170, 8, 10}},
    {1043, K::Edit, "", {191, 170, 25, 14}},
    {-1, K::Static, "Heavy Cruiser", {232, 170, 45, 8}},
    {1022, K::CheckBox, "", {165, 187, 8, 10}},
    {1044, K::Edit, "", {191, 187, 25, 14}},
    {-1, K::Static, "Light Cruiser", {231, 187, 40, 8}},
    {1021, K::CheckBox, "", {165, 204, 8, 10}},
    {1045, K::Edit, "", {191, 204, 25, 14}},
    {-1, K::Static, "War Destroyer", {231, 204, 46, 8}},
    {1020, K::CheckBox, "", {165, 221, 8, 10}},
    {1046, K::Edit, "", {191, 221, 25, 14}},
    {-1, K::Static, "Destroyer", {231, 221, 31, 8}},
    {1019, K::CheckBox, "", {165, 238, 8, 10}},
    {1047, K::Edit, "", {191, 238, 25, 14}},
    {-1, K::Static, "Frigate", {231, 238, 22, 8}},
    {1027, K::CheckBox, "", {21, 187, 8, 10}},
    {-1, K::Static, "Use?", {19, 157, 18, 8}},
    {-1, K::Static, "Odds (%)", {47, 157, 29, 8}},
    {-1, K::Static, "Hull Class", {88, 157, 32, 8}},
    {-1, K::Static, "Use?", {161, 157, 18, 8}},
    {-1, K::Static, "Odds (%)", {189, 157, 29, 8}},
    {-1, K::Static, "Hull Class", {232, 157, 32, 8}},
    {1576, K::PushButton, "Enhanced Shiplist Options", {186, 375, 101, 14}},
    {1103, K::CheckBox, "Use Enhanced Shiplist API Settings (Torvik 4.0)", {19, 378, 160, 10}},
    {1114, K::PushButton, "About Hull Odds", {133, 406, 66, 14}},
    {-1, K::GroupBox, "Enemy Fleet Era", {294, 145, 77, 113}},
    {1117,
     K::RadioButton,
     "Generate X1 ships only if players selected X1 ships from those years",
     {19, 281, 259, 13}},
    {1118,
     K::RadioButton,
     "Treat ships of those years as part of normal Late era",
     {19, 293, 206, 13}},
    {-1, K::GroupBox, "Late era - 2291-2299 (X1 in Torvik)", {13, 260, 358, 77}},
    {1101,
     K::CheckBox,
     "Increase chance for AI X1 and/or Advanced ships if players pick any  (proportional X/non-X "
     "odds)",
     {19, 321, 323, 10}},
    {1119,
     K::RadioButton,
     "Treat ships of those years as part of Advanced era",
     {19, 305, 206, 13}},
    {1116, K::RadioButton, "Do not select/generate any ships from those years", {19, 269, 206, 13}},
    {1104, K::CheckBox, kForceEraCaption, {19, 364, 330, 10}},
};

// Row i of the table is held against control i. A control added to the template therefore needs
// its row at the same position, or each later row is compared with the wrong control.
TEST(OpMainTemplateTest, EveryControlHasItsIdKindCaptionAndRectangleInTabOrder) {
    const ui::DialogTemplate& t = res::op::kMainDialog;
    // This has to be an ASSERT: the loop below runs to the template's size and indexes the table
    // with it, so a longer template would read past the table's end.
    ASSERT_EQ(t.controls.size(), std::size(kMainControls));
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        // The position identifies the failing row, since an id of -1 would not. It counts from 1,
        // while the table's index counts from 0.
        SCOPED_TRACE(testing::Message() << "tab position " << i + 1);
        const ui::ControlTemplate& c = t.controls[i];
        EXPECT_EQ(c.id, kMainControls[i].id);
        EXPECT_EQ(c.kind, kMainControls[i].kind);
        // One side has to be a std::string for == to compare the text, as two char pointers would
        // compare addresses. It also means that a control without text needs the caption "" and
        // not a null pointer.
        EXPECT_EQ(std::string(c.caption), kMainControls[i].caption);
        EXPECT_EQ(c.rect, kMainControls[i].rect);
    }
}

TEST(OpMainTemplateTest, TheWindowIsAResizableTaskBarWindowWithASystemMenu) {
    const ui::DialogTemplate& t = res::op::kMainDialog;
    EXPECT_EQ(t.id, 102);
    EXPECT_STREQ(t.caption, "Quellmark for OP");
    EXPECT_EQ(t.cx, 378);
    EXPECT_EQ(t.cy, 428);
    EXPECT_STREQ(t.fontName, "MS Sans Serif");
    EXPECT_EQ(t.pointSize, 8);
    // Each style is tested on its own, so that a failure prints the value of the style that is
    // absent.
    for (unsigned style : {ui::kPopup, ui::kVisible, ui::kCaption, ui::kSysMenu, ui::kThickFrame,
                           ui::kMinimizeBox, ui::k3DLook, ui::kSetForeground, ui::kAppWindow}) {
        EXPECT_NE(t.style & style, 0u) << style;
    }
    // The main window takes the sizing frame instead of the fixed one. The about box test checks
    // the reverse pair, with kModalFrame set and kThickFrame clear.
    EXPECT_EQ(t.style & ui::kModalFrame, 0u);
}

// Applies to the main dialog only. A control added there must carry the flags of its kind as well
// as match its row in kMainControls.
TEST(OpMainTemplateTest, ControlStylesFollowTheirKinds) {
    for (const ui::ControlTemplate& c : res::op::kMainDialog.controls) {
        SCOPED_TRACE(c.id);
        const bool tabStop = (c.style & ui::kTabStop) != 0;
        const bool group = (c.style & ui::kGroup) != 0;
        switch (c.kind) {
        case K::CheckBox:
        case K::Edit:
        case K::PushButton:
        case K::DefPushButton:
        case K::DropDownList:
        case K::SortedDropDownList:
            EXPECT_TRUE(tabStop);
            break;
        case K::RadioButton:
            // Radio buttons are kept exclusive by the dialog itself.
            EXPECT_FALSE(tabStop);
            // The table has two sets of radio buttons, 1200 to 1204 and 1116 to 1119. With no
            // group flag on any of them, the template itself does not mark where a set begins.
            EXPECT_FALSE(group);
            break;
        case K::Static:
            // Static texts are the one kind here that must carry the group flag.
            EXPECT_TRUE(group);
            break;
        case K::Trackbar:
            EXPECT_TRUE(tabStop);
            EXPECT_NE(c.style & ui::kNoTicks, 0u);
            break;
        // Centred text is all that is required of this kind; the tab stop is left open.
        case K::ReadOnlyEdit:
            EXPECT_NE(c.style & ui::kCentered, 0u);
            break;
        // Of the kinds in kMainControls only GroupBox arrives here, and no style is demanded of
        // it.
        default:
            break;
        }
    }
}

// Returns the items of the first control with this id, so it is meant for ids that occur once; -1
// would give those of the first group box. An unknown id and a control without items both give an
// empty list, which fails against the non-empty lists expected below.
std::vector<std::string> ItemsOf(int id) {
    for (const ui::ControlTemplate& c : res::op::kMainDialog.controls) {
        if (c.id == id) {
            // Copying into std::string lets the vectors be compared by text instead of by pointer.
            return {c.items.begin(), c.items.end()};
        }
    }
    return {};
}

TEST(OpMainTemplateTest, ListsCarryTheirItemsInTemplateOrder) {
    EXPECT_EQ(ItemsOf(1034), (std::vector<std::string>{"Captain", "Commodore", "Admiral"}));
    // "Single" before "Mixed" is not alphabetical although 1031 is a SortedDropDownList: the order
    // stored in the template is what counts here, not a sorted one.
    EXPECT_EQ(ItemsOf(1031), (std::vector<std::string>{"Single", "Mixed"}));
}

TEST(OpAboutTemplateTest, TheAboutBoxHasItsCaptionSizeAndControls) {
    const ui::DialogTemplate& t = res::op::kAboutDialog;
    EXPECT_EQ(t.id, 100);
    EXPECT_STREQ(t.caption, "About Quellmark for OP");
    EXPECT_EQ(t.cx, 235);
    EXPECT_EQ(t.cy, 55);
    // Stops the test on another count, because the lines below index the controls up to 4.
    ASSERT_EQ(t.controls.size(), 5u);
    EXPECT_EQ(t.controls[0].kind, K::Icon);
    // The picture is named by iconId, a field apart from the control's own id. The program file
    // test looks for icon group 128 in the built program.
    EXPECT_EQ(t.controls[0].iconId, 128);
    EXPECT_EQ(t.controls[0].rect, (ui::DlgRect{11, 17, 20, 20}));
    EXPECT_STREQ(t.controls[1].caption, "Quellmark 4.0 for OP");
    EXPECT_EQ(t.controls[1].rect, (ui::DlgRect{40, 10, 119, 8}));
    EXPECT_EQ(t.controls[2].rect, (ui::DlgRect{40, 25, 120, 8}));
    EXPECT_EQ(t.controls[3].id, 1);
    EXPECT_EQ(t.controls[3].kind, K::DefPushButton);
    EXPECT_EQ(t.controls[3].rect, (ui::DlgRect{178, 6, 50, 14}));
    // Control 2 ends at y = 25 + 8 = 33, exactly where this one starts, so the two texts touch
    // even though the OK button stands between them in the array.
    EXPECT_EQ(t.controls[4].rect, (ui::DlgRect{40, 33, 89, 8}));
    EXPECT_NE(t.style & ui::kModalFrame, 0u);
    EXPECT_EQ(t.style & ui::kThickFrame, 0u);
}

TEST(OpEnhancedShiplistTemplateTest, TheWindowIsAFixedModalWindowWithASystemMenu) {
    const ui::DialogTemplate& t = res::op::kEnhancedShiplistDialog;
    EXPECT_EQ(t.id, 139);
    EXPECT_STREQ(t.caption, "Enhanced Shiplist Options");
    EXPECT_EQ(t.cx, 380);
    EXPECT_EQ(t.cy, 277);
    EXPECT_STREQ(t.fontName, "MS Sans Serif");
    EXPECT_EQ(t.pointSize, 8);
    for (unsigned style : {ui::kPopup, ui::kCaption, ui::kSysMenu, ui::kModalFrame}) {
        EXPECT_NE(t.style & style, 0u) << style;
    }
    EXPECT_FALSE(t.IsResizable());
    EXPECT_EQ(t.style & ui::kMinimizeBox, 0u);
    // The 120 controls are the 62 tab stops listed in the next test and 58 controls with id -1.
    // Adding a control means changing this number and, if it takes focus, that list too.
    EXPECT_EQ(t.controls.size(), 120u);
}

TEST(OpEnhancedShiplistTemplateTest, TheKeyboardVisitsTheControlsInTheDocumentedOrder) {
    // The keyboard follows the order of the template's array, not the ids: 1602 comes after 1609,
    // and OK and Cancel come first although they stand at the bottom of the window.
    const std::vector<int> order = {
        1,    2,    1600, 1601, 1603, 1604, 1605, 1606, 1607, 1608, 1609, 1602, 1529,
        1543, 1530, 1544, 1545, 1531, 1546, 1532, 1547, 1533, 1548, 1534, 1535, 1549,
        1536, 1550, 1551, 1537, 1552, 1553, 1554, 1555, 1556, 1557, 1558, 1559, 1760,
        1763, 1765, 1767, 1769, 1770, 1772, 1775, 1777, 1779, 1781, 1782, 1784, 1787,
        1789, 1791, 1793, 1794, 1596, 1597, 1598, 1599, 1012, 1112};
    std::vector<int> tabStops;
    for (const ui::ControlTemplate& c : res::op::kEnhancedShiplistDialog.controls) {
        // Static texts and group boxes take no focus; everything else is a tab stop.
        EXPECT_EQ(ui::TakesFocus(c.kind), (c.style & ui::kTabStop) != 0) << c.caption;
        if ((c.style & ui::kTabStop) != 0) {
            tabStops.push_back(c.id);
        } else {
            // A control that takes no focus must have no id of its own, so each real id in this
            // dialog belongs to a tab stop.
            EXPECT_EQ(c.id, -1);
        }
    }
    // Comparing the whole list at once catches an absent, an extra and a moved tab stop.
    EXPECT_EQ(tabStops, order);
}

TEST(OpEnhancedShiplistTemplateTest, TheButtonsListHeadingsAndGroupsStandWhereDocumented) {
    // These rows are searched for, so their order here is free. Captions such as "Use?" repeat,
    // and only the rectangle tells them apart. In a Windows template a drop-down list's height
    // includes its open list, which is why 1112 can reach y = 231 + 92 = 323 in a window 277 high.
    const Expected fixed[] = {
        {1, K::DefPushButton, "OK", {323, 256, 50, 14}},
        {2, K::PushButton, "Cancel", {7, 256, 50, 14}},
        {1012, K::PushButton, "Reset Defaults", {63, 256, 56, 14}},
        {-1, K::GroupBox, "Hulls", {7, 7, 366, 138}},
        {-1, K::GroupBox, "Roles and Production Availability", {7, 147, 366, 105}},
        {1112, K::DropDownList, "", {267, 231, 87, 92}},
        {-1, K::Static, "Minimum Production Availability", {267, 221, 100, 8}},
        {-1, K::Static, "Use?", {13, 18, 18, 8}},
        {-1, K::Static, "Use?", {130, 18, 18, 8}},
        {-1, K::Static, "Use?", {253, 18, 18, 8}},
        {-1, K::Static, "Odds (%)", {33, 18, 29, 8}},
        {-1, K::Static, "Odds (%)", {150, 18, 29, 8}},
        {-1, K::Static, "Odds (%)", {273, 18, 29, 8}},
        {-1, K::Static, "Hull Class", {65, 18, 32, 8}},
        {-1, K::Static, "Hull Class", {182, 18, 32, 8}},
        {-1, K::Static, "Hull Class", {305, 18, 32, 8}},
        {-1, K::Static, "Use?", {13, 159, 18, 8}},
        {-1, K::Static, "Use?", {105, 159, 18, 8}},
        {-1, K::Static, "Use?", {201, 159, 18, 8}},
        {-1, K::Static, "Use?", {295, 159, 18, 8}},
        {-1, K::Static, "Role", {33, 159, 16, 8}},
        {-1, K::Static, "Role", {127, 159, 16, 8}},
        {-1, K::Static, "Role", {221, 159, 16, 8}},
        {-1, K::Static, "Role", {315, 159, 16, 8}},
    };
    const auto controls = res::op::kEnhancedShiplistDialog.controls;
    for (const Expected& e : fixed) {
        SCOPED_TRACE(testing::Message() << e.caption << " at " << e.rect.x << "," << e.rect.y);
        // Every field has to match at once. A count of 0 means that the control is absent or
        // differs in some field, and 2 that it was entered twice.
        const auto count = std::count_if(controls.begin(), controls.end(), [&](const auto& c) {
            return c.id == e.id && c.kind == e.kind && std::string(c.caption) == e.caption &&
                   c.rect == e.rect;
        });
        EXPECT_EQ(count, 1);
    }
    // The OK row above shows that one default button exists; counting over all controls also rules
    // out a second one, which would compete for the Enter key.
    const auto defaults = std::count_if(controls.begin(), controls.end(),
                                        [](const auto& c) { return c.kind == K::DefPushButton; });
    EXPECT_EQ(defaults, 1) << "OK is the only default button";
}

TEST(OpEnhancedShiplistTemplateTest, EachKindOfControlHasItsSizeAndStyle) {
    std::set<int> ids;
    int checkBoxes = 0;
    int fields = 0;
    for (const ui::ControlTemplate& c : res::op::kEnhancedShiplistDialog.controls) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.caption);
        if (c.id != -1) {
            // The insertion reports false when the id is already in the set. Controls with -1 are
            // left out because they share that value.
            EXPECT_TRUE(ids.insert(c.id).second) << "ids are unique";
        }
        switch (c.kind) {
        case K::CheckBox:
            // Named by a static text to its right, not by a text of their own.
            ++checkBoxes;
            EXPECT_STREQ(c.caption, "");
            EXPECT_EQ(c.rect.cx, 8);
            EXPECT_EQ(c.rect.cy, 10);
            break;
        case K::Edit:
            // No digits-only style: any character can be typed.
            ++fields;
            // The whole style is compared, not single bits, so any additional flag on a field
            // fails as well.
            EXPECT_EQ(c.style, ui::kBorder | ui::kAutoHScroll | ui::kTabStop);
            EXPECT_EQ(c.rect.cx, 23);
            EXPECT_EQ(c.rect.cy, 14);
            break;
        case K::Static:
            EXPECT_EQ(c.rect.cy, 8);
            EXPECT_EQ(c.style & ui::kCentered, 0u) << "left-aligned";
            break;
        case K::DropDownList:
            EXPECT_NE(c.style & ui::kVScroll, 0u);
            // The order of the items matters too: the list runs from "Conjectural Ships and..." to
            // "Most produced ships".
            EXPECT_EQ(std::vector<std::string>(c.items.begin(), c.items.end()),
                      (std::vector<std::string>{"Conjectural Ships and...", "Unique Ships and...",
                                                "Rare Ships and...", "Common Ships and...",
                                                "Most produced ships"}));
            break;
        // The places and sizes of these kinds are checked by the rows of the previous test, so
        // nothing is left to check here.
        case K::PushButton:
        case K::DefPushButton:
        case K::GroupBox:
            break;
        default:
            // A control of a new kind fails until it gets a case with its own rules.
            ADD_FAILURE() << "a kind the dialog does not have";
        }
    }
    // With the 20 fields, the three buttons and the one list, 38 check boxes give the 62 tab stops
    // of the order test: 38 + 20 + 3 + 1. These totals have to change together.
    EXPECT_EQ(checkBoxes, 38);
    EXPECT_EQ(fields, 20);
}

} // namespace

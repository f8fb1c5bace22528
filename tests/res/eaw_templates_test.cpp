// What must hold of the EAW templates: the window's kind and size, every control the dialog
// binds there with its kind, each hull row on one line, the race captions on their own
// checkboxes, one exclusive group of era buttons, and the styles each kind of control has.
#include "res/eaw/templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using K = ui::ControlKind;

// Takes the first match in template order, so of several controls sharing an id only the earliest
// is found. The pointer leads into the template itself and is not owned by the caller.
const ui::ControlTemplate* Find(const ui::DialogTemplate& t, int id) {
    for (const ui::ControlTemplate& c : t.controls) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

// The static text with this caption; null unless there is exactly one.
const ui::ControlTemplate* Label(const ui::DialogTemplate& t, const std::string& caption) {
    // The search goes on after a match so that a second text with the same caption is noticed.
    // Returning the first of two could compare a hull row with the wrong label.
    const ui::ControlTemplate* found = nullptr;
    int count = 0;
    for (const ui::ControlTemplate& c : t.controls) {
        if (c.kind == K::Static && caption == c.caption) {
            found = &c;
            ++count;
        }
    }
    return count == 1 ? found : nullptr;
}

TEST(EawMainTemplateTest, TheWindowIsAFixedTaskBarWindowWithASystemMenu) {
    const ui::DialogTemplate& t = res::eaw::kMainDialog;
    EXPECT_EQ(t.id, 102);
    EXPECT_STREQ(t.caption, "Quellmark 4.0 for SFC-EAW");
    EXPECT_EQ(t.cx, 286);
    EXPECT_EQ(t.cy, 306);
    EXPECT_STREQ(t.fontName, "MS Sans Serif");
    EXPECT_EQ(t.pointSize, 8);
    // Each style is tested alone, so a failure prints the one that is absent. Further bits in the
    // style are allowed here.
    for (unsigned style : {ui::kPopup, ui::kVisible, ui::kCaption, ui::kSysMenu, ui::kModalFrame,
                           ui::k3DLook, ui::kSetForeground, ui::kAppWindow}) {
        EXPECT_NE(t.style & style, 0u) << style;
    }
    EXPECT_FALSE(t.IsResizable());
    EXPECT_EQ(t.style & ui::kMinimizeBox, 0u);
    // The total guards against controls the other tests do not name: adding or removing one means
    // changing this number too.
    EXPECT_EQ(t.controls.size(), 66u);
    // Right and bottom edges must stay within the window's own size, 286 by 306. A control at x
    // 200 that is 90 wide would end at 290 and fail.
    for (const ui::ControlTemplate& c : t.controls) {
        EXPECT_LE(c.rect.x + c.rect.cx, t.cx) << c.id << " " << c.caption;
        EXPECT_LE(c.rect.y + c.rect.cy, t.cy) << c.id << " " << c.caption;
    }
}

// The two id ranges run in opposite directions: going down the table the checkbox ids fall from
// 1028 to 1019 while the field ids rise from 1038 to 1047. The pair on a row therefore adds up to
// 2066, which is a quick check when editing the table.
TEST(EawMainTemplateTest, EachHullClassHasItsCheckboxOddsFieldAndLabelOnOneLine) {
    const struct {
        int checkbox;
        int oddsField;
        const char* label;
    } hulls[] = {
        {1028, 1038, "Battleship"},        {1027, 1039, "Dreadnought"},
        {1026, 1040, "Carrier"},           {1025, 1041, "Heavy Battlecruiser"},
        {1024, 1042, "New Heavy Cruiser"}, {1023, 1043, "Heavy Cruiser"},
        {1022, 1044, "Light Cruiser"},     {1021, 1045, "War Destroyer"},
        {1020, 1046, "Destroyer"},         {1019, 1047, "Frigate"},
    };
    const ui::DialogTemplate& t = res::eaw::kMainDialog;
    for (const auto& hull : hulls) {
        SCOPED_TRACE(hull.label);
        const ui::ControlTemplate* box = Find(t, hull.checkbox);
        const ui::ControlTemplate* field = Find(t, hull.oddsField);
        const ui::ControlTemplate* label = Label(t, hull.label);
        // Stops the test at the first row with a missing part, or with a label caption used twice,
        // because the checks below follow all three pointers.
        ASSERT_TRUE(box && field && label);
        EXPECT_EQ(box->kind, K::CheckBox);
        EXPECT_STREQ(box->caption, "") << "named by its label";
        EXPECT_EQ(field->kind, K::Edit);
        // Being on one line means having the same top edge, not merely overlapping. The left edges
        // then fix the order: checkbox, odds field, label.
        EXPECT_EQ(field->rect.y, box->rect.y);
        EXPECT_EQ(label->rect.y, box->rect.y);
        EXPECT_LT(box->rect.x, field->rect.x);
        EXPECT_LT(field->rect.x, label->rect.x);
    }
}

TEST(EawMainTemplateTest, EachRaceCheckboxCarriesItsRacesName) {
    const struct {
        int id;
        const char* caption;
    } races[] = {{1001, "Federation"},
                 {1002, "Klingon"},
                 {1003, "Romulan"},
                 {1004, "Gorn"},
                 {1005, "Lyran"},
                 {1006, "Hydran"},
                 {1007, "Mirak"},
                 {1008, "ISC"},
                 {1009, "Unaligned Pirates"},
                 {1010, "Monster (Odds %):"}};
    for (const auto& race : races) {
        const ui::ControlTemplate* box = Find(res::eaw::kMainDialog, race.id);
        ASSERT_NE(box, nullptr) << race.id;
        EXPECT_EQ(box->kind, K::CheckBox);
        EXPECT_STREQ(box->caption, race.caption);
    }
    // This checkbox is no race and lies outside the 1001 to 1010 range, so it is checked apart
    // from the table.
    const ui::ControlTemplate* option = Find(res::eaw::kMainDialog, 1060);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->kind, K::CheckBox);
    EXPECT_STREQ(option->caption, "Force select of ships created in chosen era");
}

TEST(EawMainTemplateTest, TheEraButtonsAreOneGroupWithNoOtherRadioButton) {
    const auto controls = res::eaw::kMainDialog.controls;
    std::vector<std::vector<int>> groups;
    // Splits the controls the way a Windows dialog does: a control with the group style starts a
    // group that runs until the next one with it. Radio buttons exclude each other only within
    // such a run, so their order in the template matters as much as their styles.
    for (const ui::ControlTemplate& c : controls) {
        // The first control opens a group even without the style, so that back() below has
        // something to return.
        if (groups.empty() || (c.style & ui::kGroup) != 0) {
            groups.emplace_back();
        }
        if (c.kind == K::RadioButton) {
            groups.back().push_back(c.id);
        }
    }
    // Groups without a radio button are dropped, leaving the ones that matter. A group style on
    // 1058 by mistake would leave two groups, {1057} and {1058, 1059}, and fail the count.
    std::erase_if(groups, [](const std::vector<int>& group) { return group.empty(); });
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0], (std::vector<int>{1057, 1058, 1059}));
    const char* captions[] = {"Early", "Middle", "Late"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(Find(res::eaw::kMainDialog, 1057 + i)->caption, captions[i]);
    }
}

// Styles are checked by kind, not by id, so a new control of a known kind falls under these rules
// without a change here.
TEST(EawMainTemplateTest, ControlStylesFollowTheirKinds) {
    int defaults = 0;
    for (const ui::ControlTemplate& c : res::eaw::kMainDialog.controls) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.caption);
        const bool tabStop = (c.style & ui::kTabStop) != 0;
        switch (c.kind) {
        case K::CheckBox:
        case K::PushButton:
        case K::DropDownList:
        case K::SortedDropDownList:
            EXPECT_TRUE(tabStop);
            break;
        case K::DefPushButton:
            EXPECT_TRUE(tabStop);
            // Id 1 is IDOK, the command a Windows dialog sends when Enter is pressed.
            EXPECT_EQ(c.id, 1) << "OK is the default button";
            ++defaults;
            break;
        case K::Edit:
            // The whole style is compared, so an extra bit fails as well as a missing one; the
            // kinds above are checked for the tab stop alone.
            EXPECT_EQ(c.style, ui::kBorder | ui::kAutoHScroll | ui::kTabStop);
            break;
        case K::RadioButton:
        case K::GroupBox:
            EXPECT_FALSE(tabStop);
            break;
        case K::Static:
            EXPECT_FALSE(tabStop);
            // A text with the group style ends the group before it, which keeps controls that
            // follow it out of that group.
            EXPECT_NE(c.style & ui::kGroup, 0u);
            break;
        case K::Trackbar:
            EXPECT_TRUE(tabStop);
            EXPECT_NE(c.style & ui::kNoTicks, 0u);
            EXPECT_EQ(c.id, 1033);
            break;
        case K::ReadOnlyEdit:
            EXPECT_EQ(c.style, ui::kBorder | ui::kAutoHScroll | ui::kCentered | ui::kTabStop);
            EXPECT_EQ(c.id, 1000);
            break;
        // A kind used for the first time in this dialog fails here until it is given a case with
        // its own rule.
        default:
            ADD_FAILURE() << "a kind the dialog does not have";
        }
    }
    EXPECT_EQ(defaults, 1);
    // A dialog gives the initial focus to the first control in template order that has a tab stop,
    // so moving controls about in the template can change where the focus starts.
    const auto first =
        std::find_if(res::eaw::kMainDialog.controls.begin(), res::eaw::kMainDialog.controls.end(),
                     [](const ui::ControlTemplate& c) { return (c.style & ui::kTabStop) != 0; });
    EXPECT_EQ(first->id, 1033) << "the slider takes the focus first";
}

TEST(EawMainTemplateTest, ListsCarryTheirItemsInTemplateOrder) {
    // A missing list yields no items, so the comparison fails with a readable message instead of
    // following a null pointer.
    const auto items = [](int id) {
        const ui::ControlTemplate* list = Find(res::eaw::kMainDialog, id);
        return list ? std::vector<std::string>(list->items.begin(), list->items.end())
                    : std::vector<std::string>{};
    };
    EXPECT_EQ(items(1034), (std::vector<std::string>{"Captain", "Commodore", "Admiral"}));
    EXPECT_EQ(Find(res::eaw::kMainDialog, 1034)->kind, K::DropDownList);
    EXPECT_EQ(items(1031), (std::vector<std::string>{"Single", "Mixed"}));
    // This pins the order in the template, Single before Mixed. Sorting by text puts Mixed first,
    // so a row in a sorted list need not have the index its item has here.
    EXPECT_EQ(Find(res::eaw::kMainDialog, 1031)->kind, K::SortedDropDownList);
}

TEST(EawAboutTemplateTest, TheAboutBoxHasItsCaptionSizeAndControls) {
    const ui::DialogTemplate& t = res::eaw::kAboutDialog;
    EXPECT_EQ(t.id, 100);
    EXPECT_STREQ(t.caption, "About Quellmark for EAW");
    EXPECT_EQ(t.cx, 235);
    EXPECT_EQ(t.cy, 55);
    // The count has to hold before the controls are taken by index below, up to 3.
    ASSERT_EQ(t.controls.size(), 5u);
    EXPECT_EQ(t.controls[0].kind, K::Icon);
    EXPECT_EQ(t.controls[0].iconId, 128);
    EXPECT_STREQ(t.controls[1].caption, "Quellmark 4.0 for EAW");
    EXPECT_EQ(t.controls[3].id, 1);
    EXPECT_EQ(t.controls[3].kind, K::DefPushButton);
    EXPECT_NE(t.style & ui::kModalFrame, 0u);
    EXPECT_FALSE(t.IsResizable());
}

} // namespace

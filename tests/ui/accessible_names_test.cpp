#include "ui/accessible_names.h"
#include "ui/program_title.h"
#include "ui/win_types.h"

#include <gtest/gtest.h>

#include <string>

namespace qmtest {
namespace {

using ui::ControlKind;
using enum ui::ControlStyle;

// Rows of a check box, an odds field and a label in two columns under headings, as the
// dialogs lay out their hull classes; fields and lists labelled beside, above or only by
// their group box; captions with mnemonics; an icon; and a field with nothing near it.
const ui::ControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::GroupBox, "Hulls", 0, {5, 5, 270, 60}},
    {IDC_STATIC, ControlKind::Static, "Use?", kGroup, {10, 15, 18, 8}},
    {IDC_STATIC, ControlKind::Static, "Odds (%)", kGroup, {36, 15, 29, 8}},
    {IDC_STATIC, ControlKind::Static, "Use?", kGroup, {150, 15, 18, 8}},
    {IDC_STATIC, ControlKind::Static, "Odds (%)", kGroup, {176, 15, 29, 8}},
    {100, ControlKind::CheckBox, "", kTabStop, {12, 28, 8, 10}},
    {101, ControlKind::Edit, "", kTabStop, {38, 28, 23, 14}},
    {IDC_STATIC, ControlKind::Static, "Battleship", kGroup, {76, 28, 32, 8}},
    {110, ControlKind::CheckBox, "", kTabStop, {152, 28, 8, 10}},
    {111, ControlKind::Edit, "", kTabStop, {178, 28, 23, 14}},
    {IDC_STATIC, ControlKind::Static, "Heavy Cruiser", kGroup, {220, 28, 45, 8}},
    {120, ControlKind::CheckBox, "", kTabStop, {12, 45, 8, 10}},
    {121, ControlKind::Edit, "", kTabStop, {38, 45, 23, 14}},
    {IDC_STATIC, ControlKind::Static, "Dreadnought", kGroup, {76, 45, 42, 8}},
    {IDC_STATIC, ControlKind::GroupBox, "Difficulty", 0, {5, 70, 270, 40}},
    {200, ControlKind::Trackbar, "Slider1", kTabStop, {10, 80, 120, 15}},
    {201, ControlKind::ReadOnlyEdit, "", 0, {140, 82, 30, 12}},
    {IDC_STATIC, ControlKind::Static, "AI Intelligence:", kGroup, {190, 75, 50, 8}},
    {202, ControlKind::DropDownList, "", kTabStop, {190, 85, 80, 52}},
    {IDC_STATIC, ControlKind::Static, "Use:", kGroup, {10, 120, 16, 8}},
    {300, ControlKind::SortedDropDownList, "", kTabStop, {30, 119, 60, 56}},
    {301, ControlKind::CheckBox, "Monster (Odds %):", kTabStop, {100, 120, 70, 10}},
    {302, ControlKind::Edit, "", kTabStop, {175, 118, 28, 14}},
    {400, ControlKind::PushButton, "&Apply", kTabStop, {10, 140, 50, 14}},
    {401, ControlKind::CheckBox, "Fish && Chips", kTabStop, {70, 140, 60, 10}},
    {402, ControlKind::Icon, "", 0, {140, 140, 20, 20}, {}, 128},
    {403, ControlKind::Edit, "", kTabStop, {200, 160, 30, 14}},
};

const ui::DialogTemplate kTemplate{903, "Names",    280,      180, "MS Sans Serif",
                                   8,   ui::kPopup, kControls};

std::string NameOf(int id) {
    for (std::size_t i = 0; i < kTemplate.controls.size(); ++i) {
        if (kTemplate.controls[i].id == id) {
            return ui::AccessibleName(kTemplate, static_cast<int>(i));
        }
    }
    return "<no control>";
}

TEST(AccessibleNamesTest, ControlsAreNamedByWhatStandsAroundThem) {
    ui::SetProgramTitle("QuellmarkTest");
    const struct {
        int id;
        const char* name;
    } cases[] = {
        {100, "Battleship"},
        {101, "Battleship odds (%)"},
        {110, "Heavy Cruiser"}, // not the first column's label, nearer on its left
        {111, "Heavy Cruiser odds (%)"},
        {120, "Dreadnought"},
        {121, "Dreadnought odds (%)"},
        {200, "Difficulty"}, // no label: its group box
        {201, "Difficulty"},
        {202, "AI Intelligence"}, // the label above, without its colon
        {300, "Use"},             // the label to its left
        {301, "Monster (Odds %):"},
        {302, "Monster (Odds %)"}, // a check box's caption as the label to its left
        {400, "Apply"},
        {401, "Fish & Chips"},
        {402, "QuellmarkTest"},
        {403, "Names"}, // nothing near it: the dialog's caption
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameOf(c.id), c.name) << c.id;
    }
    ui::SetProgramTitle("");
    EXPECT_EQ(NameOf(402), "Names");
}

TEST(AccessibleNamesTest, LabelsAndGroupBoxesAreNamedByTheirOwnText) {
    EXPECT_EQ(ui::AccessibleName(kTemplate, 0), "Hulls");
    EXPECT_EQ(ui::AccessibleName(kTemplate, 2), "Odds (%)");
    EXPECT_EQ(ui::AccessibleName(kTemplate, 17), "AI Intelligence:");
}

} // namespace
} // namespace qmtest

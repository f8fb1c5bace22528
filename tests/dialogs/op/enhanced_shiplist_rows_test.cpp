// The rows the enhanced shiplist dialog walks against its template and against the
// defaults of the enhanced keys.
#include "dialogs/op/enhanced_shiplist_rows.h"
#include "editions/hull_odds.h"
#include "editions/op.h"
#include "res/op/templates.h"
#include "settings/mission_settings.h"
#include "tests/support/program_facts.h"
#include "tests/support/wine_prefix.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qmtest {
namespace {

using dialogs::op::kEnhancedHullRows;
using dialogs::op::kRoleRows;

// The control of template 139 with this id, and the static text just before it.
struct Placed {
    const ui::ControlTemplate* control = nullptr;
    const ui::ControlTemplate* label = nullptr;
};

Placed Place(int id) {
    const auto controls = res::op::kEnhancedShiplistDialog.controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].id == id) {
            return {&controls[i], i > 0 && controls[i - 1].kind == ui::ControlKind::Static
                                      ? &controls[i - 1]
                                      : nullptr};
        }
    }
    return {};
}

TEST(EnhancedShiplistRowsTest, HullRowsRunDownTheThreeColumnsOfTheTemplate) {
    const int checkX[] = {13, 130, 253};
    const int rowY[] = {31, 47, 63, 79, 95, 111, 127};
    for (std::size_t i = 0; i < std::size(kEnhancedHullRows); ++i) {
        const auto& row = kEnhancedHullRows[i];
        SCOPED_TRACE(row.label);
        const int x = checkX[i / 7];
        const int y = rowY[i % 7];
        const Placed box = Place(row.checkbox);
        ASSERT_NE(box.control, nullptr);
        EXPECT_EQ(box.control->kind, ui::ControlKind::CheckBox);
        EXPECT_EQ(box.control->rect.x, x);
        EXPECT_EQ(box.control->rect.y, y);
        ASSERT_NE(box.label, nullptr) << "a label names the checkbox";
        EXPECT_STREQ(box.label->caption, row.label);
        EXPECT_EQ(box.label->rect.x, x + 52);
        EXPECT_EQ(box.label->rect.y, y);
        const Placed field = Place(row.oddsField);
        ASSERT_NE(field.control, nullptr);
        EXPECT_EQ(field.control->kind, ui::ControlKind::Edit);
        EXPECT_EQ(field.control->rect.x, x + 20);
        EXPECT_EQ(field.control->rect.y, y);
    }
}

TEST(EnhancedShiplistRowsTest, RoleRowsRunDownTheFourColumnsOfTheTemplate) {
    const int checkX[] = {13, 105, 201, 295};
    const int labelX[] = {33, 127, 221, 315};
    const int rowY[] = {171, 187, 203, 219, 234};
    for (std::size_t i = 0; i < std::size(kRoleRows); ++i) {
        const auto& row = kRoleRows[i];
        SCOPED_TRACE(row.label);
        const Placed box = Place(row.checkbox);
        ASSERT_NE(box.control, nullptr);
        EXPECT_EQ(box.control->kind, ui::ControlKind::CheckBox);
        EXPECT_EQ(box.control->rect.x, checkX[i / 5]);
        EXPECT_EQ(box.control->rect.y, rowY[i % 5]);
        ASSERT_NE(box.label, nullptr);
        EXPECT_STREQ(box.label->caption, row.label);
        EXPECT_EQ(box.label->rect.x, labelX[i / 5]);
        EXPECT_EQ(box.label->rect.y, rowY[i % 5]);
    }
}

TEST(EnhancedShiplistRowsTest, EveryCheckboxHasOneRowAndEveryBitAndIndexOneOwner) {
    std::set<int> boxes;
    std::set<int> hullBits;
    std::set<int> indexes;
    std::set<int> roleBits;
    for (const auto& row : kEnhancedHullRows) {
        EXPECT_TRUE(boxes.insert(row.checkbox).second) << row.label;
        EXPECT_TRUE(hullBits.insert(row.bit).second) << row.label;
        EXPECT_TRUE(indexes.insert(row.oddsIndex).second) << row.label;
        // Bit 12 has no hull class: the odds of bits 9 to 11 come first.
        EXPECT_EQ(row.oddsIndex, row.bit >= 13 ? row.bit - 10 : row.bit - 9) << row.label;
        EXPECT_TRUE(row.bit >= 9 && row.bit <= 29 && row.bit != 12) << row.label;
    }
    for (const auto& row : kRoleRows) {
        EXPECT_TRUE(boxes.insert(row.checkbox).second) << row.label;
        EXPECT_TRUE(roleBits.insert(row.bit).second) << row.label;
    }
    EXPECT_EQ(indexes.size(), 20u);
    EXPECT_EQ(*indexes.rbegin(), 19);
    std::set<int> templateBoxes;
    for (const ui::ControlTemplate& c : res::op::kEnhancedShiplistDialog.controls) {
        if (c.kind == ui::ControlKind::CheckBox) {
            templateBoxes.insert(c.id);
        }
    }
    EXPECT_EQ(boxes, templateBoxes);
}

TEST(EnhancedShiplistRowsTest, ResetDefaultsShowWhatTheKeysGiveWhenMissing) {
    // What a file without the enhanced keys gives: the odds packed in 84017666, 1011222279,
    // 506606140, 422062125 and 84545285, the roles of -33584129 and production level 0.
    const int kOddsWhenMissing[20] = {2,  2,  2,  5,  7,  7,  70, 60, 60, 50,
                                      50, 30, 45, 40, 40, 25, 5,  15, 10, 5};
    const std::int32_t kRolesWhenMissing = -33584129;
    WinePrefix prefix;
    prefix.setString(kOpFacts.registryKey, kOpFacts.registryValue, "C:\\Games\\OP");
    WriteBytes(prefix.onDriveC("Games/OP/Assets/Scripts/scripts.ini"), "[Mul_Vantora]\r\n");
    CMissionSettings loaded{edition::OpEdition()};
    ASSERT_TRUE(loaded.LoadEnhanced());
    for (int index = 0; index < 20; ++index) {
        EXPECT_EQ(loaded.GetEnhHullOdds(index), kOddsWhenMissing[index]) << index;
    }
    for (const auto& row : kEnhancedHullRows) {
        EXPECT_EQ(edition::kDefaultEnhancedHullOdds[static_cast<std::size_t>(row.oddsIndex)],
                  kOddsWhenMissing[row.oddsIndex])
            << row.label << ": Reset Defaults shows another value";
    }
    for (int bit = 0; bit < 32; ++bit) {
        EXPECT_EQ(loaded.IsEnhRoleSet(bit), ((kRolesWhenMissing >> bit) & 1) != 0) << bit;
    }
    for (const auto& row : kRoleRows) {
        EXPECT_EQ(row.checkedByDefault, ((kRolesWhenMissing >> row.bit) & 1) != 0) << row.label;
    }
    EXPECT_EQ(loaded.GetEnhProductionAvailability(), 0);
    EXPECT_EQ(dialogs::op::kDefaultProductionAvailability, 0);
}

} // namespace
} // namespace qmtest

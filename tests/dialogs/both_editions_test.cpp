// Both programs' resources and dialogs in one program: each edition's ids, templates and
// dialog classes keep their own names and numbers side by side.
#include "dialogs/eaw/main_dlg.h"
#include "dialogs/op/main_dlg.h"
#include "res/eaw/resource.h"
#include "res/eaw/templates.h"
#include "res/op/resource.h"
#include "res/op/templates.h"
#include "ui/dialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The id of the control with this caption in the template; 0 unless exactly one has it.
int IdOfCaption(const ui::DialogTemplate& t, const std::string& caption) {
    int id = 0;
    int count = 0;
    for (const ui::ControlTemplate& c : t.controls) {
        if (caption == c.caption) {
            id = c.id;
            ++count;
        }
    }
    return count == 1 ? id : 0;
}

// EXPECT_EQ takes each constant by reference: each must be one object with its own value.
TEST(BothEditionsTest, EachEditionKeepsItsOwnNumbersForTheSameNames) {
    EXPECT_EQ(res::op::IDC_ERA_EARLY, 1200);
    EXPECT_EQ(res::eaw::IDC_ERA_EARLY, 1057);
    EXPECT_EQ(res::op::IDC_FORCE_ERA_CREATED, 1104);
    EXPECT_EQ(res::eaw::IDC_FORCE_ERA_CREATED, 1060);
    EXPECT_NE(&res::op::IDC_ERA_EARLY, &res::eaw::IDC_ERA_EARLY);
}

TEST(BothEditionsTest, EachMainDialogIsMadeOnItsOwnEditionsTemplate) {
    dialogs::op::CMainDlg op;
    dialogs::eaw::CMainDlg eaw;
    const ui::DialogTemplate& opTemplate = ui::StateOf(op).Template();
    const ui::DialogTemplate& eawTemplate = ui::StateOf(eaw).Template();
    EXPECT_EQ(&opTemplate, &res::op::kMainDialog);
    EXPECT_EQ(&eawTemplate, &res::eaw::kMainDialog);
    // The same caption stands on each edition's own era button.
    EXPECT_EQ(IdOfCaption(opTemplate, "Early"), 1200);
    EXPECT_EQ(IdOfCaption(eawTemplate, "Early"), 1057);
}

} // namespace

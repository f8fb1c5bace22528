// What assistive technology reads from the real widgets of every dialog, through Qt's
// accessibility interfaces.
#include "every_template.h"
#include "res/op/resource.h"
#include "res/op/resources.h"
#include "ui/dialog.h"
#include "ui/program_title.h"
#include "ui/resources.h"
#include "view/dialog_window.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

#include <gtest/gtest.h>

namespace qmtest {
namespace {

using namespace res::op;

// The role a screen reader should be told for each kind of control. Kinds that differ only in
// style share a role, such as both push buttons or both drop-down lists. A kind without a case
// gives NoRole, which the comparison with the widget's own role then has to match.
QAccessible::Role RoleOf(ui::ControlKind kind) {
    switch (kind) {
    case ui::ControlKind::PushButton:
    case ui::ControlKind::DefPushButton:
        return QAccessible::Button;
    case ui::ControlKind::CheckBox:
        return QAccessible::CheckBox;
    case ui::ControlKind::RadioButton:
        return QAccessible::RadioButton;
    case ui::ControlKind::Edit:
    case ui::ControlKind::ReadOnlyEdit:
        return QAccessible::EditableText;
    case ui::ControlKind::Static:
        return QAccessible::StaticText;
    case ui::ControlKind::GroupBox:
        return QAccessible::Grouping;
    case ui::ControlKind::Icon:
        return QAccessible::Graphic;
    case ui::ControlKind::DropDownList:
    case ui::ControlKind::SortedDropDownList:
        return QAccessible::ComboBox;
    case ui::ControlKind::Trackbar:
        return QAccessible::Slider;
    }
    return QAccessible::NoRole;
}

// Callers use the result without checking it, so the id must be that of a control in the window's
// dialog. Qt owns the interface, so it is not deleted here.
QAccessibleInterface* Interface(const view::DialogWindow& window, int id) {
    return QAccessible::queryAccessibleInterface(window.ControlWidgetById(id));
}

class AccessibilityTest : public ::testing::Test {
protected:
    // The program's title and icon, as the about box shows them.
    void SetUp() override {
        ui::SetProgramTitle("QuellmarkOP");
        ui::SetResources(res::op::kResources);
    }
    // The title and the resource table are set for the whole process, so they are emptied again
    // for the tests that follow.
    void TearDown() override {
        ui::SetProgramTitle("");
        ui::SetResources(ui::ResourceTable{});
    }
};

TEST_F(AccessibilityTest, EveryControlOfEveryDialogHasANameAndTheRoleOfItsKind) {
    for (const ui::DialogTemplate* dialogTemplate : EveryTemplate()) {
        // The dialog must be created before the window is built from its state, and as the earlier
        // local it is also destroyed after the window.
        CDialog dialog(*dialogTemplate);
        ASSERT_TRUE(dialog.Create());
        view::DialogWindow window(ui::StateOf(dialog), ui::InputTo(dialog), nullptr);
        for (std::size_t i = 0; i < dialogTemplate->controls.size(); ++i) {
            // Names the dialog and the control's index in a failure, since all templates share
            // these same checks.
            SCOPED_TRACE(testing::Message() << dialogTemplate->caption << ", control " << i);
            QAccessibleInterface* control =
                QAccessible::queryAccessibleInterface(window.ControlWidget(static_cast<int>(i)));
            ASSERT_NE(control, nullptr);
            // A name made only of blanks counts as no name.
            EXPECT_FALSE(control->text(QAccessible::Name).trimmed().isEmpty());
            EXPECT_EQ(control->role(), RoleOf(dialogTemplate->controls[i].kind));
        }
    }
}

TEST_F(AccessibilityTest, CaptionlessControlsAreNamedByTheirRowAndRadioButtonsCanBeChosen) {
    CDialog dialog(res::op::kMainDialog);
    ASSERT_TRUE(dialog.Create());
    view::DialogWindow window(ui::StateOf(dialog), ui::InputTo(dialog), nullptr);
    EXPECT_EQ(Interface(window, IDC_BATTLESHIP)->text(QAccessible::Name),
              QStringLiteral("Battleship"));
    EXPECT_EQ(Interface(window, IDC_BATTLESHIP_ODDS)->text(QAccessible::Name),
              QStringLiteral("Battleship odds (%)"));
    EXPECT_EQ(Interface(window, IDC_DIFFICULTY_SLIDER)->text(QAccessible::Name),
              QStringLiteral("Difficulty"));
    EXPECT_TRUE(Interface(window, IDOK)->state().defaultButton);

    // The window already exists when the dialog's choice changes, so the checked states below show
    // that the widgets follow the dialog.
    dialog.CheckRadioButton(IDC_ERA_EARLY, IDC_ERA_USE_GAMES, IDC_ERA_LATE);
    QAccessibleInterface* late = Interface(window, IDC_ERA_LATE);
    QAccessibleInterface* middle = Interface(window, IDC_ERA_MIDDLE);
    EXPECT_TRUE(late->state().checkable);
    EXPECT_TRUE(late->state().checked);
    EXPECT_FALSE(middle->state().checked);
    // Chosen by assistive technology, the button is clicked as by the mouse.
    QAccessibleActionInterface* press = middle->actionInterface();
    // Stops here if there is no action interface, since the next lines use it.
    ASSERT_NE(press, nullptr);
    ASSERT_TRUE(press->actionNames().contains(QAccessibleActionInterface::pressAction()));
    press->doAction(QAccessibleActionInterface::pressAction());
    // The press goes from the widget to the dialog's state and back: the dialog holds the check,
    // the widget shows it, and the focus has moved as with a click.
    EXPECT_EQ(ui::StateOf(dialog).Find(IDC_ERA_MIDDLE)->check, BST_CHECKED);
    EXPECT_TRUE(middle->state().checked);
    EXPECT_EQ(dialog.FocusId(), IDC_ERA_MIDDLE);
}

} // namespace
} // namespace qmtest

/*
 * Runs dialogs through DoModal with scripts in place of a user. Each script queued with Then is
 * handed the dialog whose loop is starting, acts on it through InputTo, and normally ends it,
 * after which DoModal returns the result. A nested DoModal takes the next script while the outer
 * one is still in the middle of its click, so scripts have to be queued in the order in which the
 * loops open.
 */
#include "tests/support/scripted_host.h"
#include "tests/ui/test_dialog.h"

#include <gtest/gtest.h>

namespace qmtest {
namespace {

// A dialog whose button opens a second one modally, as the main dialog opens its nested
// dialogs and the about box.
class OpeningDialog : public TestDialog {
public:
    INT_PTR childResult = 0;
    bool childSawParentBlocked = false;

protected:
    BOOL OnCommand(int id, int code) override {
        if (id == kButton && code == BN_CLICKED) {
            TestDialog child;
            // The call holds up the parent's click until the child has closed. The command is not
            // passed on to TestDialog, so the parent does not record it.
            childResult = child.DoModal();
            return TRUE;
        }
        return TestDialog::OnCommand(id, code);
    }
};

TEST(ModalTest, DoModalRunsTheLoopAndReturnsTheResult) {
    ScriptedHost host;
    host.Then([](CDialog& d) {
        EXPECT_TRUE(ui::InputTo(d).Click(kCheck));
        EXPECT_TRUE(ui::InputTo(d).Click(IDOK));
    });
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.check, 1) << "OK read the controls into the values";
    EXPECT_FALSE(ui::StateOf(dialog).IsCreated()) << "the controls are gone with the loop";
    EXPECT_EQ(host.Loops(), std::vector<int>{900});
}

// The script clicks a check box but never ends the dialog. When it runs out, DoModal gives -1,
// which is neither IDOK nor IDCANCEL.
TEST(ModalTest, ALoopThatIsNotEndedGivesMinusOne) {
    ScriptedHost host;
    host.Then([](CDialog& d) { ui::InputTo(d).Click(kCheck); });
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), -1);
}

TEST(ModalTest, WithoutAHostNoDialogRuns) {
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), -1);
}

TEST(ModalTest, ANestedDialogBlocksItsOwnerUntilItCloses) {
    ScriptedHost host;
    OpeningDialog parent;
    host.Then([&](CDialog& d) {
        ui::DialogInput& user = ui::InputTo(d);
        EXPECT_TRUE(user.Click(kButton));
        // Back in the owner's loop: the nested dialog has closed.
        EXPECT_TRUE(ui::StateOf(d).AcceptsInput());
        EXPECT_TRUE(user.Click(IDCANCEL));
    });
    host.Then([&](CDialog& child) {
        ui::DialogInput& user = ui::InputTo(child);
        EXPECT_FALSE(ui::StateOf(parent).AcceptsInput());
        EXPECT_FALSE(ui::InputTo(parent).Click(kCheck)) << "the owner takes no input";
        EXPECT_TRUE(user.Click(kCheck));
        EXPECT_TRUE(user.PressEnter());
    });
    EXPECT_EQ(parent.DoModal(), IDCANCEL);
    EXPECT_EQ(parent.childResult, IDOK);
    EXPECT_EQ(parent.check, 0) << "Cancel reads nothing; the child's check was its own";
    // Both dialogs use the same template, so its number appears twice, once for each loop.
    EXPECT_EQ(host.Loops(), (std::vector<int>{900, 900}));
}

TEST(ModalTest, ControlObjectsLetGoWhenTheDialogCloses) {
    ScriptedHost host;
    CButton button;
    {
        TestDialog dialog;
        host.Then([&](CDialog& d) {
            // Attached for the loop only.
            CDataExchange dx(&d, FALSE);
            DDX_Control(&dx, kCheck, button);
            button.SetCheck(BST_CHECKED);
            EXPECT_EQ(ui::StateOf(d).Find(kCheck)->check, BST_CHECKED);
            d.EndDialog(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    EXPECT_FALSE(button.IsWindow());
    button.SetCheck(BST_UNCHECKED); // harmless once detached
    EXPECT_EQ(button.GetCheck(), BST_UNCHECKED);
}

} // namespace
} // namespace qmtest

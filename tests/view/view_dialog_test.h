// A test that runs the view's test dialog modally in a real window, with a script acting
// as the user in it.
#pragma once

#include "modal_script.h"
#include "tests/ui/view_test_dialog.h"
#include "ui/program_title.h"
#include "view/qt_modal_host.h"

#include <gtest/gtest.h>

namespace qmtest {

inline const QString kTestTitle = QStringLiteral("Test");

class ViewDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ui::SetProgramTitle("ViewTest"); }

    // Runs the dialog's modal loop; every step of the script must have run by its end.
    INT_PTR Run() {
        const INT_PTR result = dialog.DoModal();
        EXPECT_TRUE(script.Done());
        return result;
    }
    const ui::ControlState& State(int id) { return *ui::StateOf(dialog).Find(id); }

    view::QtModalHost host;
    ui::ScopedModalHost install{host};
    ModalScript script;
    ViewTestDialog dialog;
};

} // namespace qmtest

#include "view_dialog_test.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace qmtest {
namespace {

const QString& kTitle = kTestTitle;

class ModalHostTest : public ViewDialogTest {};

TEST_F(ModalHostTest, AMessageBoxShowsItsTextAndCaptionOwnedByTheDialogsWindow) {
    QWidget* dialogWindow = nullptr;
    script.InWindow(kTitle, [&](QWidget& w) {
        dialogWindow = &w;
        ClickControl(w, kButton);
        // Back after the box: the window is active again and the focus where it was.
        ASSERT_TRUE(Activate(w));
        EXPECT_TRUE(FocusIsOn(w, kButton));
        PressKey(Qt::Key_Escape);
    });
    script.InWindow(QStringLiteral("ViewTest"), [&](QWidget& w) {
        auto& box = dynamic_cast<QMessageBox&>(w);
        EXPECT_EQ(box.text(), QStringLiteral("Something to say."));
        EXPECT_EQ(box.parentWidget(), dialogWindow);
        EXPECT_EQ(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        PressKey(Qt::Key_Return);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(dialog.boxAnswer, IDOK);
}

// The folder dialog is Qt's own, owned by the dialog's window and worked from the keyboard:
// a folder typed and Enter choose it; Esc chooses none.
TEST_F(ModalHostTest, TheFolderDialogIsWorkedFromTheKeyboard) {
    std::string made =
        (std::filesystem::temp_directory_path() / "quellmark-folders-XXXXXX").string();
    ASSERT_NE(::mkdtemp(made.data()), nullptr);
    const std::filesystem::path dir = made;
    std::filesystem::create_directories(dir / "Games" / "OP");
    dialog.buttonOpens = ViewTestDialog::ButtonOpens::FolderDialog;
    dialog.folderToStartIn = dir.string();
    QWidget* dialogWindow = nullptr;
    script.InWindow(kTitle, [&](QWidget& w) {
        dialogWindow = &w;
        ClickControl(w, kButton);
        ASSERT_TRUE(Activate(w));
        PressKey(Qt::Key_Escape);
    });
    script.InWindow(QStringLiteral("Choose a test folder"), [&](QWidget& w) {
        auto& folders = dynamic_cast<QFileDialog&>(w);
        EXPECT_EQ(folders.parentWidget(), dialogWindow);
        EXPECT_EQ(folders.fileMode(), QFileDialog::Directory);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Games/OP"));
        PressKey(Qt::Key_Return);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(dialog.chosenFolder, (dir / "Games" / "OP").string());

    dialog.chosenFolder = "(not asked)";
    script.InWindow(kTitle, [&](QWidget& w) {
        ClickControl(w, kButton);
        ASSERT_TRUE(Activate(w));
        PressKey(Qt::Key_Escape);
    });
    script.InWindow(QStringLiteral("Choose a test folder"),
                    [&](QWidget&) { PressKey(Qt::Key_Escape); });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(dialog.chosenFolder, "") << "none chosen";
    std::filesystem::remove_all(dir);
}

TEST_F(ModalHostTest, ANestedDialogIsAModalWindowOwnedByItsParentsWindow) {
    dialog.buttonOpens = ViewTestDialog::ButtonOpens::NestedDialog;
    QWidget* outer = nullptr;
    script.InWindow(kTitle, [&](QWidget& w) {
        outer = &w;
        ClickControl(w, kButton);
        ASSERT_TRUE(Activate(w));
        EXPECT_TRUE(ui::StateOf(dialog).AcceptsInput());
        ClickControl(w, IDCANCEL);
    });
    script.InWindow(kTitle, [&](QWidget& w) {
        EXPECT_NE(&w, outer) << "a window of its own";
        EXPECT_EQ(w.parentWidget(), outer);
        EXPECT_TRUE(w.isModal());
        w.close(); // the close box
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(dialog.nestedResult, IDCANCEL) << "closing a dialog cancels it";
}

TEST_F(ModalHostTest, F1AndTheBackgroundMenuPickTheProgramsSystemMenuItem) {
    script.InWindow(kTitle, [&](QWidget& w) {
        PressKey(Qt::Key_F1);
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2),
                                     w.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&w, &rightClick);
        ASSERT_TRUE(Activate(w)); // the menu's window may have taken the activation
        PressKey(Qt::Key_Escape);
    });
    script.InMenu([&](QWidget& menu) {
        QStringList texts;
        QAction* about = nullptr;
        for (QAction* action : menu.actions()) {
            texts << action->text();
            if (action->text() == QStringLiteral("&About Test...")) {
                about = action;
            }
        }
        EXPECT_TRUE(texts.contains(QStringLiteral("&Close"))) << texts.join(',').toStdString();
        ASSERT_NE(about, nullptr) << texts.join(',').toStdString();
        static_cast<QMenu&>(menu).setActiveAction(about);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(dialog.systemCommands, (std::vector<UINT>{kTestAboutCommand, kTestAboutCommand}));
}

TEST_F(ModalHostTest, TheCloseBoxIsTheDialogsCloseCommand) {
    script.InWindow(kTitle, [&](QWidget& w) { w.close(); });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(dialog.systemCommands, std::vector<UINT>{SC_CLOSE});
}

} // namespace
} // namespace qmtest

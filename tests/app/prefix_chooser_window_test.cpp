// The prefix chooser as the player meets it: a real window before the main window, worked
// with the keyboard alone.
#include "app/settings_app.h"
#include "platform/files/wine_paths.h"
#include "res/main_dialog_ids.h"
#include "res/op/resources.h"
#include "res/prefix_chooser.h"
#include "settings/mission_settings.h"
#include "tests/support/edition_handed.h"
#include "tests/support/fake_home.h"
#include "tests/support/scoped_environment.h"
#include "tests/view/caption_fit.h"
#include "tests/view/modal_script.h"
#include "ui/program_title.h"
#include "ui/resources.h"
#include "view/qt_modal_host.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace qmtest {
namespace {

TEST(PrefixChooserWindowTest, TheKeyboardPicksAPrefixAndTheMainWindowOpensOnIt) {
    // Settings are shared by the whole process, so what an earlier test left must not show in the
    // windows here.
    qmtest::ResetTheSettings();
    FakeHome home;
    // Two prefixes hold the game, which is what brings up the chooser. They differ in game folder,
    // so the text shown tells which one is selected.
    home.addPrefix(".wine");
    home.addPrefix(".local/share/bottles/bottles/Gaming", {.folder = "C:\\Games\\Bottled OP"});
    // A multiplier for the second prefix alone: 2.75 in the main window later proves that its
    // files were the ones read.
    WriteBytes(home.path() / ".local/share/bottles/bottles/Gaming/drive_c/Games/Bottled OP/"
                             "Assets/Scripts/scripts.ini",
               "[Mul_Vantora]\r\nmultiplier=2.75\r\n");
    // With these unset, the prefixes are looked for in their usual places below the made-up home,
    // not in those of whoever runs the test.
    ScopedEnvironment environment{{{"HOME", home.path().string()},
                                   {"WINEPREFIX", std::nullopt},
                                   {"XDG_CONFIG_HOME", std::nullopt},
                                   {"XDG_DATA_HOME", std::nullopt},
                                   {"XDG_CACHE_HOME", std::nullopt}}};
    ui::SetResources(res::op::kResources);
    ui::SetProgramTitle("QuellmarkOP");
    view::QtModalHost host;
    ui::ScopedModalHost install{host};
    ModalScript script;

    // Both steps are queued before InitInstance, which does not return until its windows have
    // closed. They capture locals by reference and run while that call is under way.
    script.InWindow(QStringLiteral("QuellmarkOP: Choose a Wine Prefix"), [&](QWidget& w) {
        EXPECT_EQ(w.parentWidget(), nullptr) << "a window of its own, before any other";
        QWidget& intro = ControlOf(w, IDC_PREFIX_INTRO);
        for (QWidget* control : w.findChildren<QWidget*>()) {
            if (control != &intro) {
                EXPECT_EQ(CaptionOverflow(*control).toStdString(), "");
            }
        }
        // The introduction is the one text that wraps: its lines fit its height.
        const QString text = static_cast<QLabel&>(intro).text();
        EXPECT_TRUE(text.startsWith(
            QStringLiteral("Starfleet Command Orion Pirates is installed in more than one")));
        // The height of 10000 is only ample room: the width makes the text wrap, and the rectangle
        // returned has the height its lines really take.
        const QRect wrapped = intro.fontMetrics().boundingRect(QRect(0, 0, intro.width(), 10000),
                                                               Qt::TextWordWrap, text);
        EXPECT_LE(wrapped.height(), intro.height()) << text.toStdString();
        const QString folder = QStringLiteral(QM_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/prefix_chooser.png")));

        // Keys go to whatever has the focus, so the rest makes no sense if the list lacks it. A
        // failed ASSERT leaves this step only, not the whole test.
        ASSERT_TRUE(FocusIsOn(w, IDC_PREFIX_LIST));
        // The first prefix is selected at the start, so one press down reaches the second.
        PressKey(Qt::Key_Down);
        EXPECT_EQ(static_cast<QLineEdit&>(ControlOf(w, IDC_PREFIX_GAME_FOLDER)).text(),
                  QStringLiteral("C:\\Games\\Bottled OP"));
        PressKey(Qt::Key_Tab);
        EXPECT_TRUE(FocusIsOn(w, IDC_PREFIX_FOLDER)) << "the folder can be read and copied";
        // Return is pressed in the folder field, not the list, and still has to accept the choice.
        PressKey(Qt::Key_Return);
    });
    script.InWindow(QStringLiteral("Quellmark for OP"), [&](QWidget& w) {
        EXPECT_EQ(static_cast<QLineEdit&>(ControlOf(w, IDC_MULTIPLIER)).text(),
                  QStringLiteral("2.75"));
        PressKey(Qt::Key_Escape);
    });
    CSettingsApp app;
    EXPECT_EQ(app.InitInstance(), FALSE);
    // A window that never opened would leave its step unrun, and the checks inside it would pass
    // unnoticed without this.
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(platform::WinePrefixPath(), home.at(".wine"))
        << "the chosen prefix is in use while the program runs, and no longer";

    // The resource table outlives the test, so an empty one is put back for those that follow.
    ui::SetResources(ui::ResourceTable{});
}

} // namespace
} // namespace qmtest

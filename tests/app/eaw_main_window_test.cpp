// QuellmarkEAW end to end on real widgets: the application object runs the EAW main window
// on a Wine prefix made for the test, a script acts as the player, and the files on disk
// show what was saved.
#include "app/settings_app.h"
#include "res/eaw/resource.h"
#include "res/eaw/resources.h"
#include "run_program.h"
#include "tests/support/program_facts.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wine_prefix.h"
#include "tests/view/modal_script.h"
#include "ui/program_title.h"
#include "ui/resources.h"
#include "view/qt_modal_host.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>

namespace qmtest {
namespace {

using namespace res::eaw;

// The script recognises the main window by this title.
const QString kMainTitle = QString::fromUtf8(kEawFacts.mainTitle);

// A scripts.ini the OP program has written, with a section of another mission.
const std::string kScriptsIni = "[Mul_Patrol]\r\n"
                                "Waves=3\r\n"
                                "\r\n"
                                "[Mul_Vantora]\r\n"
                                "multiplier=1.25\r\n"
                                "type=0\r\n"
                                "rrace=255\r\n"
                                "srace=-1\r\n"
                                "race=0\r\n"
                                "hull=8184\r\n"
                                "hullpercentA=1093813840\r\n"
                                "hullpercentB=339160380\r\n"
                                "hullpercentC=657950\r\n"
                                "era=4\r\n"
                                "X1EraSettings=1\r\n"
                                "ModSupport=-9\r\n"
                                "EnhHull=-1\r\n";

// The order of the members matters. The prefix and the home folder exist before the environment
// that names them, the modal host before its installation, and all of these before the
// application. Destruction runs in reverse, so the application goes first while the rest is still
// in place.
class EawMainWindowTest : public ::testing::Test {
protected:
    // The registry value and the settings file must be on disk before InitInstance runs, because
    // the window shows what is read from them.
    void SetUp() override {
        prefix.setString(kEawFacts.registryKey, kEawFacts.registryValue, "C:\\Games\\EAW");
        WriteBytes(ScriptsIni(), kScriptsIni);
        ui::SetResources(res::eaw::kResources);
        ui::SetProgramTitle("QuellmarkEAW");
    }
    // The resource table is shared by the whole process, so it is emptied again for the tests that
    // follow.
    void TearDown() override { ui::SetResources(ui::ResourceTable{}); }

    std::filesystem::path ScriptsIni() const {
        return prefix.onDriveC("Games/EAW/Assets/Scripts/scripts.ini");
    }

    WinePrefix prefix;
    // The application finds the test's prefix as it would a player's, through WINEPREFIX.
    TempDir home;
    ScopedEnvironment environment{HomeEnvironment(home.path().string(), prefix.root().string())};
    view::QtModalHost host;
    ui::ScopedModalHost install{host};
    ModalScript script;
    CSettingsApp app;
};

// The cast is not checked at run time, so the id must belong to a button such as a check box or
// radio button.
bool Checked(QWidget& window, int id) {
    return static_cast<QAbstractButton&>(ControlOf(window, id)).isChecked();
}

TEST_F(EawMainWindowTest, TheWindowShowsTheStoredValuesAndARaceTickedIsSavedByEnter) {
    // The steps are only handed over here; they run while InitInstance below has the window open.
    // An ASSERT that fails inside leaves the lambda, not the test.
    script.InWindow(kMainTitle, [&](QWidget& w) {
        EXPECT_EQ(static_cast<QLineEdit&>(ControlOf(w, IDC_MULTIPLIER)).text(),
                  QStringLiteral("1.25"));
        EXPECT_EQ(static_cast<QComboBox&>(ControlOf(w, IDC_RACE_MODE)).currentText(),
                  QStringLiteral("Single"));
        EXPECT_TRUE(Checked(w, IDC_FEDERATION));
        EXPECT_FALSE(Checked(w, IDC_UNALIGNED_PIRATES));
        EXPECT_TRUE(Checked(w, IDC_ERA_LATE)) << "era 4 of the OP edition shows as Late";
        EXPECT_TRUE(Checked(w, IDC_FORCE_ERA_CREATED));
        // Equal minimum and maximum sizes leave the user nothing to resize.
        EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "a fixed-size window";
        const QString folder = QStringLiteral(QM_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/eaw_main_window.png")));

        ClickControl(w, IDC_UNALIGNED_PIRATES);
        EXPECT_TRUE(Checked(w, IDC_UNALIGNED_PIRATES));
        ClickControl(w, IDC_KLINGON);
        EXPECT_FALSE(Checked(w, IDC_KLINGON));
        // Enter goes to whatever has the focus, so this makes sure it is pressed on a check box
        // and still saves.
        ASSERT_TRUE(FocusIsOn(w, IDC_KLINGON));
        PressKey(Qt::Key_Return);
    });
    EXPECT_EQ(app.InitInstance(), FALSE);
    // Without this check the test could pass over a window that never opened, as the expectations
    // inside the script would not have run.
    EXPECT_TRUE(script.Done());

    std::string expected = kScriptsIni;
    // The races are bits of one number: 255 has the lowest eight set, unticking Klingon takes away
    // 2, and ticking the pirates adds 256, giving 509.
    expected.replace(expected.find("rrace=255"), 9, "rrace=509"); // 255 - 2 + 256
    // The script never touches the era, yet saving writes the shown Late as 2 in place of the 4
    // that was read.
    expected.replace(expected.find("era=4"), 5, "era=2");
    // Comparing whole files byte by byte also covers the line endings, the order of the keys and
    // the section of the other mission.
    EXPECT_EQ(ReadBytes(ScriptsIni()), expected)
        << "only the edited values change; X1EraSettings and EnhHull stay as they were";
}

// The program itself, run without a display: titled after its own file.
TEST(EawProgramTest, WithoutADisplayTheProgramSaysSoInOneLineUnderItsName) {
    TempDir dir;
    // The variables passed name neither DISPLAY nor WAYLAND_DISPLAY, and HOME points to an empty
    // temporary folder.
    const ProgramRun run =
        RunProgram(QM_PROGRAM, {"HOME=" + dir.path().string(), "PATH=/usr/bin:/bin"});
    EXPECT_EQ(run.exitCode, 1);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(run.standardError.rfind("QuellmarkEAW: no display", 0), 0u) << run.standardError;
}

} // namespace
} // namespace qmtest

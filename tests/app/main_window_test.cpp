// QuellmarkOP end to end on real widgets: the application object runs the main window on
// a Wine prefix made for the test, a script acts as the player, and the files on disk
// show what was saved.
#include "app/settings_app.h"
#include "res/op/resource.h"
#include "res/op/resources.h"
#include "tests/support/program_facts.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/shipped_scripts_ini.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wine_prefix.h"
#include "tests/view/modal_script.h"
#include "ui/program_title.h"
#include "ui/resources.h"
#include "view/qt_modal_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace qmtest {
namespace {

using namespace res::op;

const QString kMainTitle = QStringLiteral("Quellmark for OP");
const QString kAboutTitle = QStringLiteral("About Quellmark for OP");
const QString kEnhancedTitle = QStringLiteral("Enhanced Shiplist Options");

const std::string kSfcIni = "[UI]\r\nUIType=1\r\n";

class MainWindowTest : public ::testing::Test {
protected:
    // The registry names the game folder as Windows does, C:\Games\OP, while the files are written
    // through onDriveC("Games/OP"). Both must mean the same folder, or the application would look
    // where no test file lies. A test that needs other settings writes over scripts.ini before it
    // calls Run.
    void SetUp() override {
        prefix.setString(kOpFacts.registryKey, kOpFacts.registryValue, "C:\\Games\\OP");
        WriteBytes(ScriptsIni(), kScriptsIni);
        WriteBytes(prefix.onDriveC("Games/OP/sfc.ini"), kSfcIni);
        ui::SetResources(res::op::kResources);
        ui::SetProgramTitle("QuellmarkOP");
    }
    void TearDown() override { ui::SetResources(ui::ResourceTable{}); }

    std::filesystem::path ScriptsIni() const {
        return prefix.onDriveC("Games/OP/Assets/Scripts/scripts.ini");
    }
    // InitInstance comes back only when the main window has closed, so every InWindow and InMenu
    // step must be queued before this call. Done is checked afterwards so that a step left waiting
    // for its window fails the test.
    void Run() {
        EXPECT_EQ(app.InitInstance(), FALSE);
        EXPECT_TRUE(script.Done());
    }

    // Members are built from the top down and destroyed from the bottom up. The environment needs
    // the paths of prefix and home, and install needs host, so each must stay below what it uses;
    // app goes first at the end, while all of them still exist.
    WinePrefix prefix;
    // The application finds the test's prefix as it would a player's, through WINEPREFIX.
    TempDir home;
    ScopedEnvironment environment{HomeEnvironment(home.path().string(), prefix.root().string())};
    view::QtModalHost host;
    ui::ScopedModalHost install{host};
    ModalScript script;
    CSettingsApp app;
};

// The cast is unchecked: the id must belong to a line edit. Checked below relies in the same way
// on the id of a check box or radio button, which share the base QAbstractButton.
QString Text(QWidget& window, int id) {
    return static_cast<QLineEdit&>(ControlOf(window, id)).text();
}

bool Checked(QWidget& window, int id) {
    return static_cast<QAbstractButton&>(ControlOf(window, id)).isChecked();
}

TEST_F(MainWindowTest, TheWindowShowsTheStoredValuesAndEnterSavesTheEdits) {
    // The steps capture by reference and run later, inside Run, so whatever they use must outlive
    // that call. An ASSERT_ that fails in a step leaves only that step, not the test around it.
    script.InWindow(kMainTitle, [&](QWidget& w) {
        EXPECT_EQ(Text(w, IDC_MULTIPLIER), QStringLiteral("1.25"));
        EXPECT_EQ(static_cast<QSlider&>(ControlOf(w, IDC_DIFFICULTY_SLIDER)).value(), 25);
        EXPECT_EQ(static_cast<QComboBox&>(ControlOf(w, IDC_AI_INTELLIGENCE)).currentText(),
                  QStringLiteral("Commodore"));
        EXPECT_EQ(static_cast<QComboBox&>(ControlOf(w, IDC_RACE_MODE)).currentText(),
                  QStringLiteral("Single"));
        EXPECT_TRUE(Checked(w, IDC_FEDERATION));
        EXPECT_TRUE(Checked(w, IDC_ERA_LATE));
        EXPECT_EQ(Text(w, IDC_FRIGATE_ODDS), QStringLiteral("80"));
        EXPECT_TRUE(ControlOf(w, IDC_FRIGATE_ODDS).isEnabled());
        EXPECT_FALSE(ControlOf(w, IDC_ENHANCED_SHIPLIST_OPTIONS).isEnabled());
        const QString folder = QStringLiteral(QM_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/main_window.png")));

        // The slider has the focus: its arrow keys move the multiplier by 0.01.
        ASSERT_TRUE(FocusIsOn(w, IDC_DIFFICULTY_SLIDER));
        // Two steps up and one down are a net 0.01, which takes 1.25 to 1.26. Using both
        // directions shows that each key has its effect.
        PressKey(Qt::Key_Right);
        PressKey(Qt::Key_Right);
        PressKey(Qt::Key_Left);
        EXPECT_EQ(Text(w, IDC_MULTIPLIER), QStringLiteral("1.26"));

        // A click on a hull checkbox clears it and disables its odds field.
        ClickControl(w, IDC_FRIGATE);
        EXPECT_FALSE(Checked(w, IDC_FRIGATE));
        EXPECT_FALSE(ControlOf(w, IDC_FRIGATE_ODDS).isEnabled());
        EXPECT_EQ(Text(w, IDC_FRIGATE_ODDS), QStringLiteral("80")) << "it keeps its number";

        // Letters typed into an odds field change nothing; 150 becomes 100 on leaving it.
        ClickControl(w, IDC_BATTLESHIP_ODDS);
        ASSERT_TRUE(FocusIsOn(w, IDC_BATTLESHIP_ODDS));
        // Ctrl+A selects the old number so that typing replaces it. The rejected "x" must not
        // delete the selection either, hence the 10 that is still expected.
        PressKey(Qt::Key_A, Qt::ControlModifier);
        TypeKeys(QStringLiteral("x"));
        EXPECT_EQ(Text(w, IDC_BATTLESHIP_ODDS), QStringLiteral("10")) << "a letter is dropped";
        PressKey(Qt::Key_A, Qt::ControlModifier);
        // Only 1, 5 and 0 get through, which leaves 150. The cap is not applied while typing, so
        // the number over 100 is seen once before Tab moves the focus away.
        TypeKeys(QStringLiteral("1a5b0c"));
        EXPECT_EQ(Text(w, IDC_BATTLESHIP_ODDS), QStringLiteral("150"));
        PressKey(Qt::Key_Tab);
        EXPECT_EQ(Text(w, IDC_BATTLESHIP_ODDS), QStringLiteral("100"));

        PressKey(Qt::Key_Return);
    });
    Run();

    // Read only after Run, when the window has closed. 8176 is 0x1FF0, bits 4 to 12; with
    // Frigate's bit 3 it would be 8184. 680990 is 10 * 65536 + 100 * 256 + 30, so the typed 150
    // arrives as 100 in the middle byte and the neighbours keep 30 and 10.
    const std::string saved = ReadBytes(ScriptsIni());
    EXPECT_NE(saved.find("multiplier=1.26\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("hull=8176\r\n"), std::string::npos) << "Frigate's bit 3 cleared";
    // Battleship is odds index 9: the second byte of hullpercentC.
    EXPECT_NE(saved.find("hullpercentC=680990\r\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.rfind("; Settings of the multiplayer mission scripts.\r\n\r\n[Mul_Patrol]\r\n"
                          "Waves=3\r\n",
                          0),
              0u)
        << "the rest of the file is as it was";
    EXPECT_NE(saved.find("[Mul_Convoy]\r\nFreighters=6\r\n"), std::string::npos);
    EXPECT_EQ(ReadBytes(prefix.onDriveC("Games/OP/sfc.ini")), kSfcIni) << "UIType unchanged";
}

TEST_F(MainWindowTest, EnterStoresTheCapAndTheNoRaceBoxLeavesTheFieldShowingIt) {
    // This replaces the whole file from SetUp. With rrace=0 no race is ticked, which is what
    // brings up the message box after Enter.
    WriteBytes(ScriptsIni(), "[Mul_Vantora]\r\nrrace=0\r\n");
    QWidget* main = nullptr;
    script.InWindow(kMainTitle, [&](QWidget& w) {
        // Kept for the next step, which reads the field while the box is open. The pointer is good
        // only as long as the main window lives.
        main = &w;
        ClickControl(w, IDC_FRIGATE_ODDS);
        ASSERT_TRUE(FocusIsOn(w, IDC_FRIGATE_ODDS));
        PressKey(Qt::Key_A, Qt::ControlModifier);
        TypeKeys(QStringLiteral("999"));
        // Enter is pressed with the focus still in the field, so 999 has to be capped without a
        // Tab. The key press returns only after the box has been closed by its own step, and the
        // lines below then look at the main window again.
        PressKey(Qt::Key_Return); // saves, then asks for a race
        ASSERT_TRUE(Activate(w));
        EXPECT_TRUE(FocusIsOn(w, IDC_FRIGATE_ODDS)) << "the field has the focus again";
        EXPECT_EQ(Text(w, IDC_FRIGATE_ODDS), QStringLiteral("100"));
        PressKey(Qt::Key_Escape);
    });
    script.InWindow(QStringLiteral("No race selected!"), [&](QWidget&) {
        EXPECT_EQ(Text(*main, IDC_FRIGATE_ODDS), QStringLiteral("100"))
            << "the box took the focus from the field";
        PressKey(Qt::Key_Return);
    });
    Run();
    // Frigate is odds index 0: the lowest byte of hullpercentA.
    const std::string saved = ReadBytes(ScriptsIni());
    // 1093813860 is bytes 100, 70, 50 and 65 from the lowest up, so the capped value is what was
    // stored, not 999.
    EXPECT_NE(saved.find("hullpercentA=1093813860\r\n"), std::string::npos) << saved;
}

TEST_F(MainWindowTest, EscWritesNothing) {
    script.InWindow(kMainTitle, [&](QWidget& w) {
        ASSERT_TRUE(FocusIsOn(w, IDC_DIFFICULTY_SLIDER));
        // Both a slider and a check box are changed first, so that there is something to lose. The
        // files are then compared byte for byte with what SetUp wrote.
        PressKey(Qt::Key_End);
        ClickControl(w, IDC_FEDERATION);
        PressKey(Qt::Key_Escape);
    });
    Run();
    EXPECT_EQ(ReadBytes(ScriptsIni()), kScriptsIni);
    EXPECT_EQ(ReadBytes(prefix.onDriveC("Games/OP/sfc.ini")), kSfcIni);
}

TEST_F(MainWindowTest, TheAboutItemOpensTheAboutBoxByF1AndByTheBackgroundMenu) {
    script.InWindow(kMainTitle, [&](QWidget& w) {
        // The steps nest: F1 opens the first About box, whose step runs before this call returns.
        // The context menu event then leads to the menu step and the second About step, so the
        // queue below has to keep the order About, menu, About.
        PressKey(Qt::Key_F1);
        ASSERT_TRUE(Activate(w));
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(4, 4),
                                     w.mapToGlobal(QPoint(4, 4)));
        // sendEvent delivers at once and returns when the handler is done, so the menu and the box
        // it opened are finished by the next line.
        QApplication::sendEvent(&w, &rightClick);
        ASSERT_TRUE(Activate(w));
        PressKey(Qt::Key_Escape);
    });
    script.InWindow(kAboutTitle, [&](QWidget& about) {
        EXPECT_NE(about.parentWidget(), nullptr) << "owned by the main window";
        bool named = false;
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            named = named || label->text() == QString::fromUtf8(kOpFacts.aboutLine);
        }
        EXPECT_TRUE(named);
        PressKey(Qt::Key_Return);
    });
    script.InMenu([&](QWidget& menu) {
        QAction* about = nullptr;
        for (QAction* action : menu.actions()) {
            // An action's text keeps its mnemonic, so the ampersand belongs to the comparison.
            if (action->text() == QStringLiteral("&About Quellmark...")) {
                about = action;
            }
        }
        ASSERT_NE(about, nullptr);
        // Return triggers the active action of a menu, so the item must be made active before the
        // key is sent.
        static_cast<QMenu&>(menu).setActiveAction(about);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    script.InWindow(kAboutTitle, [&](QWidget&) { PressKey(Qt::Key_Escape); });
    Run();
    EXPECT_EQ(ReadBytes(ScriptsIni()), kScriptsIni);
}

TEST_F(MainWindowTest, TheEnhancedShiplistButtonOpensItsDialogWhoseOKWritesAtOnce) {
    QWidget* mainWindow = nullptr;
    script.InWindow(kMainTitle, [&](QWidget& w) {
        mainWindow = &w;
        EXPECT_FALSE(ControlOf(w, IDC_ENHANCED_SHIPLIST_OPTIONS).isEnabled());
        ClickControl(w, IDC_ENHANCED_SHIPLIST);
        ASSERT_TRUE(ControlOf(w, IDC_ENHANCED_SHIPLIST_OPTIONS).isEnabled());
        ClickControl(w, IDC_ENHANCED_SHIPLIST_OPTIONS);
        ASSERT_TRUE(Activate(w));
        // Read together with the opposite check in the next step: the main window refuses input
        // while the enhanced dialog is open and takes it again once that has closed.
        EXPECT_TRUE(AsDialogWindow(w).State().AcceptsInput());
        EXPECT_TRUE(Checked(w, IDC_ENHANCED_SHIPLIST)) << "the main window is as it was";
        // Esc drops the main window's edits, the ticked shiplist box among them. What is in the
        // file afterwards can therefore come only from the enhanced dialog's OK.
        PressKey(Qt::Key_Escape);
    });
    script.InWindow(kEnhancedTitle, [&](QWidget& e) {
        EXPECT_EQ(e.parentWidget(), mainWindow) << "owned by the main window";
        EXPECT_TRUE(e.isModal());
        EXPECT_FALSE(AsDialogWindow(*mainWindow).State().AcceptsInput());
        EXPECT_TRUE(FocusIsOn(e, IDOK));
        EXPECT_EQ(static_cast<QComboBox&>(ControlOf(e, IDC_PRODUCTION_AVAILABILITY)).currentText(),
                  QStringLiteral("Conjectural Ships and..."));
        const QString folder = QStringLiteral(QM_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        EXPECT_TRUE(e.grab().save(folder + QStringLiteral("/enhanced_shiplist.png")));

        // Battleship unticked: its field is disabled and keeps its odds.
        ClickControl(e, IDC_ENH_BATTLESHIP);
        EXPECT_FALSE(Checked(e, IDC_ENH_BATTLESHIP));
        EXPECT_FALSE(ControlOf(e, IDC_ENH_BATTLESHIP_ODDS).isEnabled());
        EXPECT_EQ(Text(e, IDC_ENH_BATTLESHIP_ODDS), QStringLiteral("5"));

        // Any character goes into an odds field, three at most.
        ClickControl(e, IDC_ENH_DREADNOUGHT_ODDS);
        ASSERT_TRUE(FocusIsOn(e, IDC_ENH_DREADNOUGHT_ODDS));
        PressKey(Qt::Key_A, Qt::ControlModifier);
        // The fourth character is refused by the length limit, not by its kind: 9, x and 9 fill
        // the field. The main window's odds fields differ, as they drop letters.
        TypeKeys(QStringLiteral("9x99"));
        EXPECT_EQ(Text(e, IDC_ENH_DREADNOUGHT_ODDS), QStringLiteral("9x9"));
        PressKey(Qt::Key_A, Qt::ControlModifier);
        TypeKeys(QStringLiteral("999"));
        PressKey(Qt::Key_Return); // the default button, OK
    });
    Run();

    // The main window was cancelled: only the enhanced keys are new.
    const std::string saved = ReadBytes(ScriptsIni());
    // 536866304 is 0x1FFFEE00: bits 9 to 28 are set except bit 12. In 84567045 the bytes are 5,
    // 100, 10 and 5 from the lowest up, and the 100 is the capped 999.
    EXPECT_NE(saved.find("EnhHull=536866304\r\n"), std::string::npos) << saved;
    // Dreadnought's 999 is stored as 100; Battleship's 5 counts though it is unticked.
    EXPECT_NE(saved.find("EnhhullpercentE=84567045\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("EnhRoles=201329663\r\n"), std::string::npos) << saved;
    std::string others = saved;
    for (std::size_t at = others.find("\nEnh"); at != std::string::npos;
         at = others.find("\nEnh", at)) {
        // Erases from the E through the line's own newline but keeps the newline before it, so an
        // Enh line that follows directly is found at the same position. From "a\nEnhHull=1\r\nb"
        // it leaves "a\nb". kScriptsIni itself must hold no line starting with Enh, or the
        // comparison fails.
        others.erase(at + 1, others.find('\n', at + 1) - at);
    }
    EXPECT_EQ(others, kScriptsIni) << "the eight enhanced keys are all that was added";
}

// Odds above 100 that another tool stored stay as they are when the player leaves their
// field alone; what the player types is capped.
TEST_F(MainWindowTest, TheEnhancedOKKeepsUntouchedOddsAbove100AndCapsTypedOnes) {
    std::string scripts = kScriptsIni;
    const std::string ownKeys = "ModSupport=-9\r\n";
    // Small Auxiliary 120, Large and Heavy Auxiliary 2, Light Tug 5.
    scripts.insert(scripts.find(ownKeys) + ownKeys.size(), "EnhhullpercentA=84017784\r\n");
    // 84017784 is 120 + 2 * 256 + 2 * 65536 + 5 * 16777216. The new key sits right behind
    // ModSupport=-9, so that line has to stay in kScriptsIni.
    WriteBytes(ScriptsIni(), scripts);

    script.InWindow(kMainTitle, [&](QWidget& w) {
        ClickControl(w, IDC_ENHANCED_SHIPLIST);
        ClickControl(w, IDC_ENHANCED_SHIPLIST_OPTIONS);
        ASSERT_TRUE(Activate(w));
        PressKey(Qt::Key_Escape);
    });
    script.InWindow(kEnhancedTitle, [&](QWidget& e) {
        EXPECT_EQ(Text(e, IDC_ENH_SMALL_AUXILIARY_ODDS), QStringLiteral("120"));
        // Only this field is edited, and the 120 next to it is just looked at. Both odds share one
        // stored number, so the save must cap one byte and leave the other: 2 becomes 100, which
        // adds 98 * 256 = 25088.
        ClickControl(e, IDC_ENH_LARGE_AUXILIARY_ODDS);
        ASSERT_TRUE(FocusIsOn(e, IDC_ENH_LARGE_AUXILIARY_ODDS));
        PressKey(Qt::Key_A, Qt::ControlModifier);
        TypeKeys(QStringLiteral("150"));
        PressKey(Qt::Key_Return); // the default button, OK
    });
    Run();

    const std::string saved = ReadBytes(ScriptsIni());
    // 120 kept, 150 stored as 100: bytes 120, 100, 2, 5.
    EXPECT_NE(saved.find("EnhhullpercentA=84042872\r\n"), std::string::npos) << saved;
}

} // namespace
} // namespace qmtest

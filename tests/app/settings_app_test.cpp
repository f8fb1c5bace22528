#include "app/module_path.h"
#include "app/settings_app.h"
#include "run_program.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wine_prefix.h"
#include "ui/program_title.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qmtest {
namespace {

TEST(SettingsAppTest, InitInstanceRunsTheMainDialogAsTheMainWindowThenEndsTheProgram) {
    // A prefix without the game, which the start finds through WINEPREFIX and passes over:
    // the main dialog reports that it cannot read.
    WinePrefix prefix;
    TempDir home;
    const ScopedEnvironment environment{
        HomeEnvironment(home.path().string(), prefix.root().string())};
    ScriptedHost host;
    CSettingsApp app;
    CWnd* mainWindowWhileRunning = nullptr;
    CDialog* running = nullptr;
    // Offered to point at the game's folder, the player declines.
    host.Then([](CDialog& chooser) { ui::InputTo(chooser).PressEsc(); });
    host.Then([&](CDialog& dialog) {
        running = &dialog;
        mainWindowWhileRunning = app.m_pMainWnd;
        EXPECT_EQ(dialog.GetParent(), nullptr);
        ui::InputTo(dialog).PressEsc();
    });
    EXPECT_EQ(app.InitInstance(), FALSE);
    EXPECT_EQ(host.Loops(), (std::vector<int>{130, 102})) << "the chooser, then the main dialog";
    EXPECT_EQ(mainWindowWhileRunning, running);
    EXPECT_EQ(app.m_pMainWnd, nullptr) << "the dialog is gone with the call";
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].ownerTemplate, 102);
}

TEST(SettingsAppTest, OnlyTheHelpCommandIsRoutedToTheApplication) {
    CSettingsApp app;
    EXPECT_EQ(app.OnCmdMsg(ID_HELP), TRUE);
    EXPECT_EQ(app.OnCmdMsg(IDOK), FALSE);
}

TEST(SettingsAppTest, TheModulePathIsTheRunningExecutable) {
    const std::filesystem::path path = app::ModulePath("ignored");
    EXPECT_TRUE(path.is_absolute());
    EXPECT_EQ(path.filename(), "app_test");
}

TEST(SettingsAppTest, TheTitleOfAProgramReplacedWhileRunningHasNoDeletedMark) {
    EXPECT_EQ(app::WithoutDeletedMark("/usr/bin/QuellmarkOP (deleted)"), "/usr/bin/QuellmarkOP");
    EXPECT_EQ(ui::TitleFromModulePath(app::WithoutDeletedMark("/usr/bin/QuellmarkOP (deleted)")),
              "QuellmarkOP");
    EXPECT_EQ(app::WithoutDeletedMark("/opt/QuellmarkOP"), "/opt/QuellmarkOP");
    EXPECT_EQ(app::WithoutDeletedMark(" (deleted)"), " (deleted)") << "nothing but the mark";
}

// The program itself, run without a display: one line on its standard error, named after
// the file it was started from, and a failed exit rather than a window nobody sees.
// A renamed program is laid out as installed: the program in bin/, its window program of the
// same name in libexec/quellmark/.
TEST(SettingsAppTest, WithoutADisplayTheProgramSaysSoInOneLineAndFails) {
    TempDir dir;
    const std::filesystem::path renamed = dir.path() / "bin/Renamed";
    std::filesystem::create_directories(dir.path() / "bin");
    std::filesystem::create_directories(dir.path() / "libexec/quellmark");
    std::filesystem::copy_file(QM_PROGRAM, renamed);
    std::filesystem::copy_file(QM_WINDOW_PROGRAM, dir.path() / "libexec/quellmark/Renamed");
    struct Case {
        std::string path;
        std::string name;
    };
    for (const Case& c : {Case{QM_PROGRAM, "QuellmarkOP"}, Case{renamed.string(), "Renamed"}}) {
        const ProgramRun run =
            RunProgram(c.path, {"HOME=" + dir.path().string(), "PATH=/usr/bin:/bin"});
        EXPECT_EQ(run.exitCode, 1) << c.path;
        EXPECT_EQ(run.standardError.rfind(c.name + ": no display", 0), 0u) << run.standardError;
        EXPECT_EQ(std::count(run.standardError.begin(), run.standardError.end(), '\n'), 1)
            << run.standardError;
    }
}

// A program whose window program is not where it belongs says so, naming where it looked,
// and fails; its command line still answers.
TEST(SettingsAppTest, WithoutItsWindowProgramTheProgramSaysWhereItLookedAndFails) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "bin");
    const std::filesystem::path alone = dir.path() / "bin/QuellmarkOP";
    std::filesystem::copy_file(QM_PROGRAM, alone);
    const std::vector<std::string> environment = {
        "HOME=" + dir.path().string(), "PATH=/usr/bin:/bin", "QT_QPA_PLATFORM=offscreen"};
    const ProgramRun window = RunProgram(alone.string(), environment);
    EXPECT_EQ(window.exitCode, 1);
    EXPECT_EQ(window.standardError, "QuellmarkOP: cannot start its window (" + dir.path().string() +
                                        "/libexec/quellmark/QuellmarkOP: No such file or "
                                        "directory)\n");
    const ProgramRun version = RunProgram(alone.string(), {"--version"}, environment);
    EXPECT_EQ(version.exitCode, 0) << version.standardError;
    EXPECT_EQ(version.standardOutput.rfind("QuellmarkOP ", 0), 0u) << version.standardOutput;
}

// A display that is named but served by nobody: the same one line, naming it, instead of
// the toolkit's own abort.
TEST(SettingsAppTest, WithADisplayNobodyServesTheProgramSaysSoInOneLineAndFails) {
    TempDir dir;
    struct Case {
        std::string variable;
        std::string mention;
    };
    const Case cases[] = {
        {"DISPLAY=:" + std::to_string(7000 + ::getpid() % 1000), "DISPLAY=:"},
        {"WAYLAND_DISPLAY=" + (dir.path() / "wayland-nobody").string(), "WAYLAND_DISPLAY="},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunProgram(
            QM_PROGRAM, {"HOME=" + dir.path().string(), "PATH=/usr/bin:/bin", c.variable});
        EXPECT_EQ(run.exitCode, 1) << c.variable;
        EXPECT_EQ(run.standardError.rfind("QuellmarkOP: no display", 0), 0u) << run.standardError;
        EXPECT_NE(run.standardError.find(c.mention), std::string::npos) << run.standardError;
        EXPECT_EQ(std::count(run.standardError.begin(), run.standardError.end(), '\n'), 1)
            << run.standardError;
    }
}

} // namespace
} // namespace qmtest

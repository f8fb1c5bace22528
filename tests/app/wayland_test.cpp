// QuellmarkOP's window on a Wayland compositor with no X server behind it: a headless
// weston of the test's own, Qt's Wayland platform, and the display check that the program
// makes before the toolkit starts.
#include "app/display_probe.h"
#include "app/settings_app.h"
#include "res/main_dialog_ids.h"
#include "res/op/resources.h"
#include "settings/mission_settings.h"
#include "tests/support/edition_handed.h"
#include "tests/support/fake_home.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_dir.h"
#include "tests/view/modal_script.h"
#include "ui/program_title.h"
#include "ui/resources.h"
#include "view/qt_modal_host.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace qmtest {
namespace {

// A headless weston on a socket of its own in a runtime folder of its own, ended with the
// object.
class Compositor {
public:
    Compositor() : m_socket("quellmark-test-" + std::to_string(::getpid())) {
        ::chmod(m_runtime.path().c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", m_runtime.path().c_str(), 1);
        std::vector<std::string> args = {"weston",
                                         "--backend=headless-backend.so",
                                         "--use-pixman",
                                         "--no-config",
                                         "--idle-time=0",
                                         "--socket=" + m_socket,
                                         "--log=" + (m_runtime.path() / "weston.log").string()};
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        if (::posix_spawnp(&m_pid, "weston", nullptr, nullptr, argv.data(), environ) != 0) {
            m_pid = 0;
        }
    }
    ~Compositor() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
    }
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // Waits, a bounded while, until the compositor takes connections.
    bool WaitUntilReady() const {
        const app::DisplaySocket socket{app::DisplaySocket::Kind::Path,
                                        (m_runtime.path() / m_socket).string(), 0};
        for (int attempt = 0; m_pid > 0 && attempt < 600; ++attempt) {
            if (app::Answers(socket)) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    const std::string& socket() const { return m_socket; }
    std::string log() const { return ReadBytes(m_runtime.path() / "weston.log"); }

private:
    TempDir m_runtime;
    std::string m_socket;
    pid_t m_pid = 0;
};

// Runs `step` on the modal window with this title once it is shown. A compositor without
// a keyboard activates no window, so this waits for the window alone, a bounded while.
class WhenShown {
public:
    WhenShown(QString title, std::function<void(QWidget&)> step)
        : m_title(std::move(title)), m_step(std::move(step)) {
        Schedule();
    }
    bool Done() const { return m_done; }

private:
    void Schedule() {
        QTimer::singleShot(10, &m_context, [this] { Tick(); });
    }
    void Tick() {
        QWidget* top = QApplication::activeModalWidget();
        if (top != nullptr && top->isVisible() && top->windowTitle() == m_title) {
            m_done = true;
            m_step(*top);
            return;
        }
        if (++m_ticks < 3000) {
            Schedule();
            return;
        }
        ADD_FAILURE() << "no window titled " << m_title.toStdString();
        if (auto* window = dynamic_cast<view::DialogWindow*>(top)) {
            window->Input().Close();
        }
    }

    QString m_title;
    std::function<void(QWidget&)> m_step;
    QObject m_context;
    int m_ticks = 0;
    bool m_done = false;
};

TEST(WaylandTest, TheDisplayCheckAcceptsTheCompositor) {
    EXPECT_EQ(app::DisplayProblem(app::ProcessEnvironment()), "");
    // Without QT_QPA_PLATFORM, as a desktop starts the program: Wayland alone answers.
    const app::Environment desktop = [](const char* name) -> std::optional<std::string> {
        if (std::string_view(name) == "QT_QPA_PLATFORM") {
            return std::nullopt;
        }
        return app::ProcessEnvironment()(name);
    };
    EXPECT_EQ(app::DisplayProblem(desktop), "");
}

TEST(WaylandTest, TheToolkitRunsOnWayland) {
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

TEST(WaylandTest, TheProgramsWindowOpensOnAProtonPrefix) {
    qmtest::ResetTheSettings();
    FakeHome home;
    const std::string prefix = ".local/share/Steam/steamapps/compatdata/2000/pfx";
    home.addPrefix(prefix, {.win64 = true});
    WriteBytes(home.path() / prefix / "drive_c/Games/OP/Assets/Scripts/scripts.ini",
               "[Mul_Vantora]\r\nmultiplier=1.75\r\n");
    ScopedEnvironment environment{{{"HOME", home.path().string()},
                                   {"WINEPREFIX", std::nullopt},
                                   {"XDG_CONFIG_HOME", std::nullopt},
                                   {"XDG_DATA_HOME", std::nullopt},
                                   {"XDG_CACHE_HOME", std::nullopt}}};
    ui::SetResources(res::op::kResources);
    ui::SetProgramTitle("QuellmarkOP");
    view::QtModalHost host;
    ui::ScopedModalHost install{host};
    WhenShown shown(QStringLiteral("Quellmark for OP"), [&](QWidget& w) {
        ASSERT_NE(w.windowHandle(), nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.windowHandle()));
        EXPECT_EQ(static_cast<QLineEdit&>(ControlOf(w, IDC_MULTIPLIER)).text(),
                  QStringLiteral("1.75"));
        AsDialogWindow(w).Input().PressEsc();
    });
    CSettingsApp app;
    EXPECT_EQ(app.InitInstance(), FALSE);
    EXPECT_TRUE(shown.Done());
    ui::SetResources(ui::ResourceTable{});
}

} // namespace
} // namespace qmtest

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qmtest::Compositor compositor;
    if (!compositor.WaitUntilReady()) {
        std::fprintf(stderr, "weston did not start:\n%s\n", compositor.log().c_str());
        return 1;
    }
    // As a Wayland session without an X server sets them.
    ::unsetenv("DISPLAY");
    ::setenv("WAYLAND_DISPLAY", compositor.socket().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "wayland", 1);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

// QuellmarkOP's start up to its main window on the screen, in a made-up home whose Steam
// has N Proton prefixes (prefix_home.h), the search's cache from the last start there;
// against the same start with WINEPREFIX naming the game's prefix. A start is what the
// program does once its libraries are loaded: the toolkit's start, the prefix search, the
// settings' reads, the main dialog made, shown and drawn. Loading the libraries, the same
// for both, is left out, which only makes the ratio larger.
#include "app/settings_app.h"
#include "bench_pairs.h"
#include "editions/op.h"
#include "prefix_home.h"
#include "res/op/resources.h"
#include "settings/mission_settings.h"
#include "tests/platform/seam/test_seam.h"
#include "tests/support/scoped_environment.h"
#include "ui/modal_host.h"
#include "ui/program_title.h"
#include "ui/resources.h"
#include "view/application.h"
#include "view/qt_modal_host.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <set>

namespace {

using qmbench::HomeWith;
using qmbench::PrefixHome;

// The program's Qt application, started and ended with each start (its end must come
// before the process's).
class Toolkit {
public:
    Toolkit() {
        ui::SetResources(res::op::kResources);
        ui::SetProgramTitle("QuellmarkOP");
    }

private:
    // The offscreen platform unless the environment chooses another; before the toolkit
    // starts.
    static bool Offscreen() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        return true;
    }

    bool m_offscreen = Offscreen();
    view::Application m_application{"QuellmarkOP", "org.quellmark.QuellmarkOP"};
};

// Closes each window as soon as it is first drawn, as Cancel does, and counts them: a start
// that draws more than its main window has met a question or an error.
class CloseWhenDrawn : public QObject {
public:
    CloseWhenDrawn() { QCoreApplication::instance()->installEventFilter(this); }
    ~CloseWhenDrawn() override { QCoreApplication::instance()->removeEventFilter(this); }
    CloseWhenDrawn(const CloseWhenDrawn&) = delete;
    CloseWhenDrawn& operator=(const CloseWhenDrawn&) = delete;

    std::size_t windowsDrawn() const { return m_drawn.size(); }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || !object->isWidgetType()) {
            return false;
        }
        QWidget* window = static_cast<QWidget*>(object)->window();
        if (m_drawn.insert(window).second) {
            QTimer::singleShot(0, window, [window] { window->close(); });
        }
        return false;
    }

private:
    std::set<QWidget*> m_drawn;
};

// One start of the program in `home`; false unless exactly its main window was drawn.
bool StartToWindow(const PrefixHome& home, bool winePrefix) {
    const qmtest::ScopedEnvironment environment({
        {"HOME", home.home},
        {"XDG_CACHE_HOME", home.cacheHome},
        {"XDG_CONFIG_HOME", std::nullopt},
        {"XDG_DATA_HOME", std::nullopt},
        {"WINEPREFIX", winePrefix ? std::optional<std::string>(home.gamePrefix) : std::nullopt},
    });
    platform::test::ForgetKeptKeys(); // a new process knows nothing of the last start
    const Toolkit toolkit;
    view::QtModalHost host;
    const ui::ScopedModalHost modalHost(host);
    const CloseWhenDrawn closer;
    theSettings.UseEdition(edition::OpEdition()); // as the program's main hands it
    CSettingsApp program;
    program.InitInstance();
    return closer.windowsDrawn() == 1;
}

template <int N, bool WinePrefix> void WarmStart(benchmark::State& state) {
    const PrefixHome& home = HomeWith(N);
    StartToWindow(home, false); // the cache of an earlier start
    for (auto _ : state) {
        if (!StartToWindow(home, WinePrefix)) {
            state.SkipWithError("the start drew another window than its main one");
        }
    }
}

const bool registered300 = qmbench::RegisterPair(
    {"start to window, 300 prefixes, warm", 1.3, &WarmStart<300, false>, &WarmStart<300, true>});
const bool registered1000 = qmbench::RegisterPair(
    {"start to window, 1000 prefixes, warm", 1.5, &WarmStart<1000, false>, &WarmStart<1000, true>});

} // namespace

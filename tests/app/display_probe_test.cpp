#include "app/display_probe.h"

#include "platform/files/unique_fd.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace qmtest {
namespace {

using Kind = app::DisplaySocket::Kind;

TEST(XDisplayName, NamesTheSocketsXClientsTry) {
    struct Case {
        const char* display;
        std::vector<app::DisplaySocket> sockets;
    };
    const std::string x0 = "/tmp/.X11-unix/X0";
    const std::string x12 = "/tmp/.X11-unix/X12";
    // The vectors are compared in order, so the abstract socket has to come before the path of the
    // same name. A screen number after the dot changes nothing: ":12.1" gives X12. Over TCP the
    // port is 6000 plus the display, so "localhost:10.0" gives 6010. A name that cannot be used
    // yields an empty list.
    const Case cases[] = {
        {":0", {{Kind::Abstract, x0, 0}, {Kind::Path, x0, 0}}},
        {":12.1", {{Kind::Abstract, x12, 0}, {Kind::Path, x12, 0}}},
        {"unix:0", {{Kind::Abstract, x0, 0}, {Kind::Path, x0, 0}}},
        {"unix/:0", {{Kind::Abstract, x0, 0}, {Kind::Path, x0, 0}}},
        {"localhost:10.0", {{Kind::Tcp, "localhost", 6010}}},
        {"tcp/box:3", {{Kind::Tcp, "box", 6003}}},
        {"/private/tmp/launch-x/org.xquartz:0",
         {{Kind::Path, "/private/tmp/launch-x/org.xquartz", 0}}},
        {"", {}},
        {"0", {}},
        {":", {}},
        {":x", {}},
        {":-1", {}},
        {":99999", {}},
        {"tcp/:1", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::XDisplaySockets(c.display), c.sockets) << c.display;
    }
}

TEST(WaylandDisplayName, LiesInTheRuntimeFolderUnlessAbsolute) {
    EXPECT_EQ(app::WaylandSocket("wayland-0", "/run/user/1000"),
              (app::DisplaySocket{Kind::Path, "/run/user/1000/wayland-0", 0}));
    EXPECT_EQ(app::WaylandSocket("/tmp/w", ""), (app::DisplaySocket{Kind::Path, "/tmp/w", 0}));
    // A relative name without a runtime folder has no place to lie in, so there is no socket at
    // all, while an absolute name needs no folder.
    EXPECT_EQ(app::WaylandSocket("wayland-0", ""), std::nullopt);
}

// Builds the lookup DisplayProblem reads its variables through. The map is captured by copy, so
// the function stays usable after the parameter is gone.
app::Environment Env(std::map<std::string, std::string> values) {
    return [values](const char* name) -> std::optional<std::string> {
        auto it = values.find(name);
        // A variable set to nothing counts as not set, which the second case below relies on.
        if (it == values.end() || it->second.empty()) {
            return std::nullopt;
        }
        return it->second;
    };
}

// Which platform and display settings let the program start, with one display server
// that answers: X on display 1 and Wayland at "/w/up".
TEST(DisplayProblem, StartsOnlyWhereADisplayAnswers) {
    // Compares the address alone, so display 1 answers both as an abstract socket and as a path.
    auto answers = [](const app::DisplaySocket& s) {
        return s.address == "/tmp/.X11-unix/X1" || s.address == "/w/up";
    };
    struct Case {
        std::map<std::string, std::string> env;
        std::string problem;
    };
    // An empty problem means the program may start. "up" with the runtime folder "/w" becomes
    // "/w/up" and answers; without the folder it gives no socket and is reported as not answering,
    // as is "nonsense", which has no colon. One answering display is enough, unless
    // QT_QPA_PLATFORM names a platform: then only that platform's variable counts, and offscreen
    // needs neither.
    const Case cases[] = {
        {{}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, ""},
        {{{"DISPLAY", ":1"}}, ""},
        {{{"DISPLAY", ":9"}}, "DISPLAY=:9 does not answer"},
        {{{"DISPLAY", "nonsense"}}, "DISPLAY=nonsense does not answer"},
        {{{"WAYLAND_DISPLAY", "/w/up"}}, ""},
        {{{"WAYLAND_DISPLAY", "up"}, {"XDG_RUNTIME_DIR", "/w"}}, ""},
        {{{"WAYLAND_DISPLAY", "up"}}, "WAYLAND_DISPLAY=up does not answer"},
        {{{"WAYLAND_DISPLAY", "/w/down"}, {"DISPLAY", ":1"}}, ""},
        {{{"WAYLAND_DISPLAY", "/w/down"}, {"DISPLAY", ":9"}},
         "WAYLAND_DISPLAY=/w/down and DISPLAY=:9 do not answer"},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "/w/up"}}, "DISPLAY is not set"},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":9"}}, "DISPLAY=:9 does not answer"},
        {{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":1"}}, "WAYLAND_DISPLAY is not set"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& [name, value] : c.env) {
            shown += name + "=" + value + " ";
        }
        EXPECT_EQ(app::DisplayProblem(Env(c.env), answers), c.problem) << shown;
    }
}

TEST(DisplayProbe, AListeningLocalSocketAnswersAndAMissingOneDoesNot) {
    TempDir dir;
    const std::string path = (dir.path() / "display").string();
    platform::UniqueFd server(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    ASSERT_TRUE(server.valid());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less, because path.copy writes no terminator: the byte after the path has to remain
    // one of the zeros the address was initialised with.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(::bind(server.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Nothing here calls accept: the kernel completes a connection to a listening socket by
    // itself, so the probe can succeed within this one thread.
    ASSERT_EQ(::listen(server.get(), 1), 0);
    EXPECT_TRUE(app::Answers({Kind::Path, path, 0}));
    EXPECT_FALSE(app::Answers({Kind::Path, path + "-gone", 0}));
    server.close();
    // Closing the socket leaves the file that bind made, so the probe has to connect and not
    // merely look whether the file exists.
    EXPECT_FALSE(app::Answers({Kind::Path, path, 0})) << "a socket file nobody listens on";
}

TEST(DisplayProbe, AListeningTcpPortAnswersAndAClosedOneDoesNot) {
    platform::UniqueFd server(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    ASSERT_TRUE(server.valid());
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero, which lets the kernel pick a free one, so the test collides with no
    // running server.
    ASSERT_EQ(::bind(server.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(server.get(), 1), 0);
    socklen_t size = sizeof address;
    // Reads back the port the kernel picked; it arrives in network byte order and is converted
    // before the probe gets it.
    ASSERT_EQ(::getsockname(server.get(), reinterpret_cast<sockaddr*>(&address), &size), 0);
    const int port = ntohs(address.sin_port);
    EXPECT_TRUE(app::Answers({Kind::Tcp, "127.0.0.1", port}));
    server.close();
    EXPECT_FALSE(app::Answers({Kind::Tcp, "127.0.0.1", port}));
}

} // namespace
} // namespace qmtest

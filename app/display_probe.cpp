#include "app/display_probe.h"

#include "platform/files/unique_fd.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace app {
namespace {

// A display server that neither accepts nor refuses is given this long.
constexpr int kConnectTimeoutMs = 3000;
constexpr int kXTcpBasePort = 6000;
constexpr std::string_view kXSocketFolder = "/tmp/.X11-unix/X";

std::optional<int> DisplayNumber(std::string_view text) {
    // The screen after a dot does not change where the server listens.
    text = text.substr(0, text.find('.'));
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || number < 0 ||
        number > 65535 - kXTcpBasePort) {
        return std::nullopt;
    }
    return number;
}

bool WaitConnected(int fd) {
    pollfd p{fd, POLLOUT, 0};
    int ready = 0;
    do {
        ready = ::poll(&p, 1, kConnectTimeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) {
        return false;
    }
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool Connect(int fd, const sockaddr* address, socklen_t size) {
    if (::connect(fd, address, size) == 0) {
        return true;
    }
    return errno == EINPROGRESS && WaitConnected(fd);
}

bool AnswersLocal(const DisplaySocket& socket) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    bool abstract = socket.kind == DisplaySocket::Kind::Abstract;
    std::size_t offset = abstract ? 1 : 0; // an abstract name starts with a NUL byte
    if (socket.address.size() + offset >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path + offset, socket.address.data(), socket.address.size());
    auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                       socket.address.size() + (abstract ? 0 : 1));
    platform::UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    return fd.valid() && Connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), size);
}

bool AnswersTcp(const DisplaySocket& socket) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    std::string port = std::to_string(socket.port);
    if (::getaddrinfo(socket.address.c_str(), port.c_str(), &hints, &found) != 0) {
        return false;
    }
    bool answered = false;
    for (addrinfo* a = found; a != nullptr && !answered; a = a->ai_next) {
        platform::UniqueFd fd(
            ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol));
        answered = fd.valid() && Connect(fd.get(), a->ai_addr, a->ai_addrlen);
    }
    ::freeaddrinfo(found);
    return answered;
}

bool XAnswers(const std::string& display,
              const std::function<bool(const DisplaySocket&)>& answers) {
    for (const DisplaySocket& socket : XDisplaySockets(display)) {
        if (answers(socket)) {
            return true;
        }
    }
    return false;
}

bool WaylandAnswers(const std::string& display, const std::optional<std::string>& runtimeDir,
                    const std::function<bool(const DisplaySocket&)>& answers) {
    std::optional<DisplaySocket> socket = WaylandSocket(display, runtimeDir.value_or(""));
    return socket && answers(*socket);
}

std::string NotAnswering(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text.append(i == 0 ? "" : " and ").append(names[i]);
    }
    return text + (names.size() == 1 ? " does not answer" : " do not answer");
}

} // namespace

std::vector<DisplaySocket> XDisplaySockets(std::string_view display) {
    std::string_view::size_type colon = display.rfind(':');
    if (colon == std::string_view::npos) {
        return {};
    }
    std::optional<int> number = DisplayNumber(display.substr(colon + 1));
    if (!number) {
        return {};
    }
    std::string_view host = display.substr(0, colon);
    if (host.starts_with('/')) {
        return {{DisplaySocket::Kind::Path, std::string(host), 0}};
    }
    if (host.starts_with("unix/")) {
        host.remove_prefix(5);
    } else if (host.starts_with("tcp/")) {
        host.remove_prefix(4);
        if (host.empty()) {
            return {};
        }
    }
    if (host.empty() || host == "unix") {
        std::string path = std::string(kXSocketFolder) + std::to_string(*number);
        return {{DisplaySocket::Kind::Abstract, path, 0}, {DisplaySocket::Kind::Path, path, 0}};
    }
    return {{DisplaySocket::Kind::Tcp, std::string(host), kXTcpBasePort + *number}};
}

std::optional<DisplaySocket> WaylandSocket(std::string_view display, std::string_view runtimeDir) {
    if (display.starts_with('/')) {
        return DisplaySocket{DisplaySocket::Kind::Path, std::string(display), 0};
    }
    if (runtimeDir.empty()) {
        return std::nullopt;
    }
    return DisplaySocket{DisplaySocket::Kind::Path,
                         std::string(runtimeDir) + "/" + std::string(display), 0};
}

bool Answers(const DisplaySocket& socket) {
    return socket.kind == DisplaySocket::Kind::Tcp ? AnswersTcp(socket) : AnswersLocal(socket);
}

Environment ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr || value[0] == '\0') {
            return std::nullopt;
        }
        return std::string(value);
    };
}

std::string DisplayProblem(const Environment& environment,
                           const std::function<bool(const DisplaySocket&)>& answers) {
    std::optional<std::string> platform = environment("QT_QPA_PLATFORM");
    std::optional<std::string> x = environment("DISPLAY");
    std::optional<std::string> wayland = environment("WAYLAND_DISPLAY");
    // A platform chosen by name that needs no display server (offscreen, a VNC server of
    // its own) is the toolkit's affair.
    bool wantsX = !platform || platform->starts_with("xcb");
    bool wantsWayland = !platform || platform->starts_with("wayland");
    if (!wantsX && !wantsWayland) {
        return {};
    }
    std::vector<std::string> silent;
    if (wantsWayland && wayland) {
        if (WaylandAnswers(*wayland, environment("XDG_RUNTIME_DIR"), answers)) {
            return {};
        }
        silent.push_back(std::string("WAYLAND_DISPLAY=").append(*wayland));
    }
    if (wantsX && x) {
        if (XAnswers(*x, answers)) {
            return {};
        }
        silent.push_back(std::string("DISPLAY=").append(*x));
    }
    if (silent.empty()) {
        return wantsX && wantsWayland
                   ? "neither DISPLAY nor WAYLAND_DISPLAY is set"
                   : (wantsX ? "DISPLAY is not set" : "WAYLAND_DISPLAY is not set");
    }
    return NotAnswering(silent);
}

} // namespace app

// Whether a display server answers where the environment says one is, asked before the
// toolkit starts: the toolkit ends the process when it finds none.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Where a display server listens.
struct DisplaySocket {
    enum class Kind { Path, Abstract, Tcp };
    Kind kind = Kind::Path;
    std::string address; // a socket path, an abstract name, or a host name
    int port = 0;        // for Tcp
    bool operator==(const DisplaySocket&) const = default;
};

// The sockets an X display name ("[host]:number[.screen]", "unix:number",
// "/path/to/socket:number") may be reached at, in the order X clients try them; empty when
// the name is none.
std::vector<DisplaySocket> XDisplaySockets(std::string_view display);

// The socket a Wayland display name is reached at: an absolute path as it is, anything else
// inside the runtime folder; nullopt when there is no runtime folder to look in.
std::optional<DisplaySocket> WaylandSocket(std::string_view display, std::string_view runtimeDir);

// Whether something accepts a connection at `socket`, waiting a few seconds at most.
bool Answers(const DisplaySocket& socket);

// The environment, as the probe reads it.
using Environment = std::function<std::optional<std::string>(const char* name)>;
Environment ProcessEnvironment();

// Empty when the toolkit will find a display; otherwise why not, in a few words for the
// program's one line on its standard error ("DISPLAY=:5 does not answer").
std::string DisplayProblem(const Environment& environment,
                           const std::function<bool(const DisplaySocket&)>& answers = Answers);

} // namespace app

// The running program's file on Windows: the system names it, whatever argv[0] says.
#include "app/module_path.h"
#include "platform/win32.h"

namespace app {

std::string ModulePath(const char* argv0) {
    // The path may be longer than MAX_PATH: the system cuts it to the buffer and says so by
    // filling the buffer to its last character, so grow it until the path fits.
    std::string buffer(MAX_PATH, '\0');
    while (buffer.size() <= 32768) {
        const DWORD length =
            GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            break;
        }
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
    return argv0 != nullptr ? argv0 : "";
}

} // namespace app

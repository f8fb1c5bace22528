#include "platform/files/wine_paths.h"

#include "platform/text/ascii_case.h"

#include <cstdlib>
#include <dirent.h>
#include <memory>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {
namespace {

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

// The entry of `folder` that equals `name` without regard to case; the first in name order
// when several do, so that the choice does not depend on the order the folder lists them.
std::string FindWithoutCase(const std::string& folder, const std::string& name) {
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) {
        return {};
    }
    std::string best;
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string_view candidate(entry->d_name);
        if (EqualIgnoringCase(candidate, name) && (best.empty() || candidate < best)) {
            best = candidate;
        }
    }
    return best;
}

std::vector<std::string> Components(std::string_view rest) {
    std::vector<std::string> parts;
    std::string_view::size_type i = 0;
    while (i <= rest.size()) {
        std::string_view::size_type end = rest.find_first_of("\\/", i);
        if (end == std::string_view::npos) {
            end = rest.size();
        }
        std::string_view part = rest.substr(i, end - i);
        if (part == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        i = end + 1;
    }
    return parts;
}

bool HasDriveLetter(std::string_view text) {
    return text.size() >= 2 && text[1] == ':' &&
           ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
}

// The prefix the innermost WinePrefixInUse holds. The program has a single thread.
std::string& PrefixInUse() {
    static std::string prefix;
    return prefix;
}

} // namespace

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return home;
    }
    if (const passwd* pw = ::getpwuid(::getuid());
        pw != nullptr && pw->pw_dir != nullptr && *pw->pw_dir == '/') {
        return pw->pw_dir;
    }
    return {};
}

WinePrefixInUse::WinePrefixInUse(std::string prefix)
    : m_before(std::exchange(PrefixInUse(), std::move(prefix))) {}

WinePrefixInUse::~WinePrefixInUse() {
    PrefixInUse() = std::move(m_before);
}

std::string WinePrefixPath() {
    if (!PrefixInUse().empty()) {
        return PrefixInUse();
    }
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix != nullptr && *prefix != '\0') {
        return prefix;
    }
    return HomeFolder() + "/.wine";
}

DWORD MapWindowsPath(const char* path, std::string& mapped) {
    std::string_view text(path);
    // A backslash is a separator here, never part of a name: every form below splits on it.
    std::string current;
    std::string_view rest;
    if (HasDriveLetter(text)) {
        current = WinePrefixPath() + "/dosdevices/" + FoldAscii(text[0]) + ":";
        if (!Exists(current)) {
            return ERROR_PATH_NOT_FOUND;
        }
        rest = text.substr(2);
    } else if (text.starts_with('/')) {
        // This machine's own path, as Wine's Z: drive shows it.
        rest = text;
    } else if (text.starts_with(R"(\\)")) {
        // A share on another machine: nothing of that kind is reachable from here.
        return ERROR_BAD_NETPATH;
    } else {
        // Relative to a Windows program's usual current folder, the root of drive C:.
        std::string onDriveC(R"(C:\)");
        onDriveC.append(text);
        return MapWindowsPath(onDriveC.c_str(), mapped);
    }
    const std::vector<std::string> parts = Components(rest);
    // Most paths are there as written: one look at the whole path then stands for the look
    // at each of its folders, which all resolved on the way.
    std::string whole = current;
    for (const std::string& part : parts) {
        whole += "/" + part;
    }
    if (!parts.empty() && Exists(whole)) {
        mapped = std::move(whole);
        return ERROR_SUCCESS;
    }
    bool matching = true; // once a component is missing, nothing below it can be looked up
    for (const std::string& part : parts) {
        std::string exact = current + "/" + part;
        if (matching && !Exists(exact)) {
            std::string found = FindWithoutCase(current.empty() ? "/" : current, part);
            if (!found.empty()) {
                current += "/" + found;
                continue;
            }
            matching = false;
        }
        current = std::move(exact);
    }
    mapped = current.empty() ? "/" : std::move(current);
    return ERROR_SUCCESS;
}

} // namespace platform

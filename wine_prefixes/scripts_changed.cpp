#include "wine_prefixes/scripts_changed.h"

#include "platform/files/unique_fd.h"
#include "platform/files/wine_paths.h"
#include "wine_prefixes/game_folder.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace wine_prefixes {

namespace {

bool LocalTime(std::time_t when, std::tm& local) {
    // localtime_r need not look at TZ again: the zone is taken as it is set now.
    ::tzset();
    return ::localtime_r(&when, &local) != nullptr;
}

std::string Formatted(const std::tm& time, const char* format) {
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, format, &time);
    return std::string(text, length);
}

} // namespace

std::optional<std::time_t> ScriptsIniChanged(const FoundPrefix& found) {
    std::optional<platform::WinePrefixInUse> prefix;
    if (!found.isGameFolder) {
        prefix.emplace(found.path);
    }
    const std::string file = ScriptsIniOf(found.gameFolder);
    struct stat st {};
    // Looked at before it is opened: opening a FIFO or a device could block or act.
    if (file.empty() || ::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    const platform::UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    return st.st_mtime;
}

std::string LocalTimeText(std::time_t when) {
    std::tm local{};
    return LocalTime(when, local) ? Formatted(local, "%Y-%m-%d %H:%M") : std::string();
}

std::string IsoLocalTimeText(std::time_t when) {
    std::tm local{};
    if (!LocalTime(when, local)) {
        return {};
    }
    std::string text = Formatted(local, "%Y-%m-%dT%H:%M:%S%z");
    // strftime writes the offset as +hhmm; the extended form, as the date and time are
    // written, puts a colon in it.
    if (text.size() > 5) {
        text.insert(text.size() - 2, ":");
    }
    return text;
}

} // namespace wine_prefixes

/*
 * Gives the prefix search a repeatable view of the disk: FolderNames lists a folder and sorts it
 * with NameBefore, which relies on AllDigits. Failures come back as empty results, so a caller
 * cannot tell an unreadable folder from an empty one.
 */
#include "wine_prefixes/home_files.h"

#include "platform/files/file_read.h"

#include <algorithm>
#include <dirent.h>
#include <memory>

namespace wine_prefixes {

namespace {

// Names in a stable order: numbers (Steam's app ids) by value, then the rest by bytes.
bool NameBefore(const std::string& a, const std::string& b) {
    bool aNumber = AllDigits(a);
    bool bNumber = AllDigits(b);
    if (aNumber != bNumber) {
        return aNumber;
    }
    // Comparing lengths first needs no conversion, so no number can overflow: "9" comes before
    // "10", which byte order would reverse.
    if (aNumber && a.size() != b.size()) {
        return a.size() < b.size();
    }
    return a < b;
}

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

} // namespace

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string_view name(entry->d_name);
        if (name != "." && name != "..") {
            // The view points into the entry, which the next readdir may overwrite, so the name is
            // copied.
            names.emplace_back(name);
        }
    }
    std::sort(names.begin(), names.end(), NameBefore);
    return names;
}

std::string ReadLauncherFile(const std::string& path, std::size_t maxBytes) {
    std::string bytes;
    platform::FileInfo info;
    if (platform::ReadWholeFile(path, bytes, info, maxBytes) != 0 || !info.exists) {
        return {};
    }
    return bytes;
}

} // namespace wine_prefixes

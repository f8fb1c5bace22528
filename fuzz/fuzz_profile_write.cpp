// Input: section NUL key NUL value NUL file bytes. What is written must read back, and
// writing it again must change nothing. A list of keys made from the input (that key, others
// of the same section, its name in other case, another section) written at once must leave
// the bytes the same keys written one after another leave, UTF-16 files included. The file bytes
// double as the Windows path a write goes to: the file it names never has a backslash in its name.
#include "fuzz_input.h"
#include "platform/files/wine_paths.h"
#include "platform/profile/profile_edit.h"
#include "platform/profile/profile_file_edit.h"
#include "platform/profile/profile_lines.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Names the reader finds again as they were written: no blanks at the ends, no "=", no
// brackets, no comment mark at the front. Other names are the caller's own affair.
bool IsPlainName(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    for (char c : name) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '.')) {
            return false;
        }
    }
    return true;
}

std::string_view DropLeading(std::string_view value) {
    std::string_view::size_type first = value.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view{} : value.substr(first);
}

std::string_view TrimValue(std::string_view value) {
    value = DropLeading(value);
    return value.substr(0, value.find_last_not_of(" \t") + 1);
}

// A prefix with drive C: only, made once for the whole run; each input puts it in use.
const std::string& FuzzPrefix() {
    static const std::string prefix = [] {
        std::filesystem::path root = std::filesystem::temp_directory_path() / "qm-fuzz-prefix";
        std::filesystem::create_directories(root / "drive_c/Games/OP");
        std::filesystem::create_directories(root / "dosdevices");
        std::error_code ignored;
        std::filesystem::create_directory_symlink("../drive_c", root / "dosdevices/c:", ignored);
        return root.string();
    }();
    return prefix;
}

// Every Windows path maps to a name of this machine without a backslash in it, and a path
// that is not this machine's own ("/...") stays inside the prefix.
void CheckMappedPath(std::string_view bytes) {
    std::string path(bytes.substr(0, std::min<std::size_t>(bytes.size(), 260)));
    path.resize(std::strlen(path.c_str()));
    const std::string& prefix = FuzzPrefix();
    const platform::WinePrefixInUse inUse(prefix);
    std::string mapped;
    if (platform::MapWindowsPath(path.c_str(), mapped) != 0) {
        return;
    }
    if (mapped.find('\\') != std::string::npos) {
        std::abort();
    }
    if (!path.starts_with('/') && !mapped.starts_with(prefix + "/dosdevices/")) {
        std::abort();
    }
}

std::string OtherCase(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// The list of keys the input's first byte picks, written at once and one by one.
void CheckBatchAgainstSingleWrites(std::string_view section, std::string_view key,
                                   std::string_view value, std::string_view file) {
    const unsigned choice = file.empty() ? 0u : static_cast<unsigned char>(file.front());
    const bool exists = (choice & 0x20) == 0; // else the file is still to be made
    const std::string s(section), k(key), v(value),
        upperS = OtherCase(section), upperK = OtherCase(key), k2 = k + "2", v2 = "x" + v;
    std::vector<platform::ProfileEntry> entries = {{s.c_str(), k.c_str(), v.c_str()}};
    if (choice & 1) {
        entries.push_back({s.c_str(), k2.c_str(), v2.c_str()});
    }
    if (choice & 2) {
        entries.push_back({"Other", k.c_str(), v.c_str()});
    }
    if (choice & 4) {
        entries.push_back({upperS.c_str(), upperK.c_str(), v2.c_str()});
    }
    if (choice & 8) {
        entries.push_back({s.c_str(), k.c_str(), v.c_str()});
    }
    if (choice & 16) {
        entries.push_back({"Other", k2.c_str(), ""});
    }
    std::string batch;
    bool batchChanged = false;
    const DWORD batchError = platform::EditProfileFile(file, exists, entries, batch, batchChanged);
    std::string single(exists ? file : std::string_view{});
    bool singleExists = exists;
    DWORD singleError = 0;
    for (const platform::ProfileEntry& entry : entries) {
        std::string edited;
        bool changed = false;
        singleError = platform::EditProfileFile(single, singleExists, {&entry, 1}, edited, changed);
        if (singleError != 0) {
            break;
        }
        if (changed) {
            single = std::move(edited);
            singleExists = true;
        }
    }
    // One key that has no UTF-16 form fails the whole list, and the first single write
    // that meets it; otherwise both end with the same bytes.
    if ((batchError != 0) != (singleError != 0)) {
        std::abort();
    }
    if (batchError != 0) {
        return;
    }
    const std::string_view batchResult = batchChanged ? std::string_view(batch) : file;
    if (batchResult != single || (batchChanged && batch == file)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = qmfuzz::AsText(data, size);
    std::string_view section = qmfuzz::TakeField(input, "Mul_Vantora");
    std::string_view key = qmfuzz::TakeField(input, "Era");
    std::string_view value = qmfuzz::TakeField(input, "2");
    CheckMappedPath(input);
    // The write function refuses line breaks before it edits anything.
    if (section.find_first_of("\r\n") != std::string_view::npos ||
        key.find_first_of("\r\n") != std::string_view::npos ||
        value.find_first_of("\r\n") != std::string_view::npos) {
        return 0;
    }
    CheckBatchAgainstSingleWrites(section, key, value, input);
    std::string edited;
    bool changed = platform::EditProfile(input, section, key, value, edited);
    if (!IsPlainName(section) || !IsPlainName(key)) {
        return 0;
    }
    std::string_view result = changed ? std::string_view(edited) : input;
    std::string_view written = DropLeading(value);
    // Read back: what the line now holds, trimmed and unquoted; or, when nothing changed,
    // the equal value the file already had.
    platform::KeyLookup found = platform::FindKey(result, section, key);
    if (!found.keyFound) {
        std::abort();
    }
    std::string_view readBack = platform::Unquote(found.keyLine.value);
    if (readBack != platform::Unquote(TrimValue(value)) && readBack != written) {
        std::abort();
    }
    // A value that reads back as it was written is not written twice.
    std::string again;
    if (readBack == written && platform::EditProfile(result, section, key, value, again)) {
        std::abort();
    }
    return 0;
}

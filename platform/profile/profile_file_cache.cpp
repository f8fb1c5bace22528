#include "platform/profile/profile_file_cache.h"

#include "platform/files/file_stamp.h"
#include "platform/profile/profile_lines.h"
#include "platform/profile/utf16_text.h"
#include "platform/seam/seam_state.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct SectionAt {
    std::string name;
    std::size_t header = 0;
};

struct Kept {
    std::string path;
    ReadBuffer bytes; // its room is reused by the next reading of the same file
    FileInfo info;
    bool reusable = false; // the stamp would show any change made after the reading
    bool decoded = false;
    std::string text; // a UTF-16 file's text, once decoded
    std::vector<SectionAt> sections;
    unsigned long lastUse = 0;
};

// The program has a single thread and reads two settings files; a few more are kept so that
// a folder of other profile files does not empty it, and no more, since each holds a file.
constexpr std::size_t kKeptFiles = 4;

struct Memory {
    std::vector<Kept> files;
    unsigned long uses = 0;
};

Memory& TheMemory() {
    static Memory memory;
    return memory;
}

Kept& SlotFor(const std::string& path) {
    Memory& memory = TheMemory();
    auto it = std::find_if(memory.files.begin(), memory.files.end(),
                           [&](const Kept& kept) { return kept.path == path; });
    if (it == memory.files.end()) {
        if (memory.files.size() < kKeptFiles) {
            memory.files.emplace_back();
            it = memory.files.end() - 1;
        } else {
            it = std::min_element(
                memory.files.begin(), memory.files.end(),
                [](const Kept& a, const Kept& b) { return a.lastUse < b.lastUse; });
        }
        it->path = path;
        it->reusable = false;
    }
    it->lastUse = ++memory.uses;
    return *it;
}

// The file's bytes in `kept`, read again unless the kept ones still hold.
DWORD Refresh(const std::string& path, Kept& kept) {
    // Taken before the file is looked at: a change after the look is stamped this late or
    // later (ShowsLaterChanges).
    const timespec now = FileClockNow();
    bool unchanged = false;
    const FileStamp keptStamp = kept.reusable ? kept.info.stamp : FileStamp{};
    FileInfo info;
    DWORD error = ERROR_SUCCESS;
    if (kept.reusable && kept.info.exists) {
        error = RereadWholeFile(path, keptStamp, kept.bytes, info, unchanged);
    } else {
        error = ReadWholeFile(path, kept.bytes, info);
    }
    if (unchanged) {
        return ERROR_SUCCESS;
    }
    seam::ProfileFileRead();
    kept.info = info;
    kept.decoded = false;
    kept.text.clear();
    kept.sections.clear();
    kept.reusable = error == ERROR_SUCCESS && info.exists && ShowsLaterChanges(info.stamp, now);
    return error;
}

} // namespace

DWORD ReadProfileFile(const std::string& path, std::string_view& bytes, FileInfo& info) {
    Kept& kept = SlotFor(path);
    const DWORD error = Refresh(path, kept);
    bytes = kept.bytes.view();
    info = kept.info;
    return error;
}

DWORD ReadProfileSection(const std::string& path, std::string_view section, std::string_view& text,
                         std::size_t& header, FileInfo& info) {
    Kept& kept = SlotFor(path);
    const DWORD error = Refresh(path, kept);
    info = kept.info;
    if (error != ERROR_SUCCESS || !kept.info.exists) {
        text = {};
        header = 0;
        return error;
    }
    const TextEncoding encoding = DetectEncoding(kept.bytes.view());
    if (encoding != TextEncoding::Bytes && !kept.decoded) {
        kept.text = DecodeUtf16(kept.bytes.view(), encoding).text;
        kept.decoded = true;
    }
    text = encoding == TextEncoding::Bytes ? kept.bytes.view() : std::string_view(kept.text);
    auto found = std::find_if(kept.sections.begin(), kept.sections.end(),
                              [&](const SectionAt& at) { return at.name == section; });
    if (found == kept.sections.end()) {
        kept.sections.push_back({std::string(section), FindSection(text, section)});
        found = kept.sections.end() - 1;
    }
    header = found->header;
    return ERROR_SUCCESS;
}

std::size_t KeptSectionHeader(const std::string& path, std::string_view bytes,
                              std::string_view section) {
    for (const Kept& kept : TheMemory().files) {
        if (kept.path != path || !kept.info.exists || kept.decoded ||
            kept.bytes.view().data() != bytes.data() || kept.bytes.view().size() != bytes.size()) {
            continue;
        }
        for (const SectionAt& at : kept.sections) {
            if (at.name == section) {
                return at.header;
            }
        }
    }
    return bytes.size() + 1;
}

void ForgetProfileFiles() {
    TheMemory().files.clear();
    TheMemory().files.shrink_to_fit();
}

} // namespace platform

#include "platform/profile/profile_file_edit.h"

#include "platform/profile/profile_edit.h"
#include "platform/profile/profile_lines.h"
#include "platform/profile/utf16_text.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

struct SectionAt {
    std::string_view name;
    std::size_t header = 0;
};

// Stores the entries one after another in `file`; whether any of them changed it, `text`
// then holding the result. Each section is looked for once while the bytes before its
// header stay as they are, and the edits take turns in two strings whose room they reuse,
// so that a save of many keys in a large file passes over it once per key and takes no
// fresh memory for each.
bool EditText(std::string_view file, std::span<const ProfileEntry> entries, std::string& text,
              KnownSection keptHeader, const void* context) {
    std::string_view current = file;
    std::string spare;
    std::vector<SectionAt> sections;
    bool changed = false;
    for (const ProfileEntry& entry : entries) {
        const std::string_view name = entry.section;
        auto at = std::find_if(sections.begin(), sections.end(),
                               [&](const SectionAt& known) { return known.name == name; });
        if (at == sections.end()) {
            std::size_t header = file.size() + 1;
            if (!changed && keptHeader != nullptr) {
                header = keptHeader(context, name);
            }
            if (header > file.size() || changed) {
                header = FindSection(current, name);
            }
            sections.push_back({name, header});
            at = sections.end() - 1;
        }
        std::size_t from = 0;
        if (EditProfileSection(current, at->header, name, entry.key, entry.value, spare, from)) {
            text.swap(spare);
            current = text;
            changed = true;
            // A header at or after the change may have moved, or be new, or be gone.
            std::erase_if(sections, [&](const SectionAt& known) { return known.header >= from; });
        }
    }
    return changed;
}

} // namespace

DWORD EditProfileFile(std::string_view file, bool exists, std::span<const ProfileEntry> entries,
                      std::string& edited, bool& changed, KnownSection known, const void* context) {
    changed = false;
    const TextEncoding encoding = exists ? DetectEncoding(file) : TextEncoding::Bytes;
    if (encoding == TextEncoding::Bytes) {
        // A new file is written even when it would hold nothing but what the first key
        // gives it, as the single write makes it.
        std::string text;
        if (!EditText(exists ? file : std::string_view{}, entries, text, exists ? known : nullptr,
                      context) ||
            (exists && text == file)) {
            return ERROR_SUCCESS;
        }
        edited = std::move(text);
        changed = true;
        return ERROR_SUCCESS;
    }
    for (const ProfileEntry& entry : entries) {
        if (!IsUtf8(entry.section) || !IsUtf8(entry.key) || !IsUtf8(entry.value)) {
            return ERROR_NO_UNICODE_TRANSLATION;
        }
    }
    DecodedText decoded = DecodeUtf16(file, encoding);
    std::string text;
    if (!EditText(decoded.text, entries, text, nullptr, nullptr) || text == decoded.text) {
        return ERROR_SUCCESS;
    }
    decoded.text = std::move(text);
    if (!EncodeUtf16(decoded, encoding, edited)) {
        return ERROR_NO_UNICODE_TRANSLATION;
    }
    changed = true;
    return ERROR_SUCCESS;
}

} // namespace platform

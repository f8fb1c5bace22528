#include "platform/profile_file_edit.h"

#include "platform/profile_edit.h"
#include "platform/utf16_text.h"

namespace platform {
namespace {

// Stores the entries one after another in `text`; whether any of them changed it.
bool EditText(std::string& text, std::span<const ProfileEntry> entries) {
    bool changed = false;
    std::string next;
    for (const ProfileEntry& entry : entries) {
        if (EditProfile(text, entry.section, entry.key, entry.value, next)) {
            text.swap(next);
            changed = true;
        }
    }
    return changed;
}

} // namespace

DWORD EditProfileFile(std::string_view file, bool exists, std::span<const ProfileEntry> entries,
                      std::string& edited, bool& changed) {
    changed = false;
    const TextEncoding encoding = exists ? DetectEncoding(file) : TextEncoding::Bytes;
    if (encoding == TextEncoding::Bytes) {
        // A new file is written even when it would hold nothing but what the first key
        // gives it, as the single write makes it.
        std::string text(exists ? file : std::string_view{});
        if (!EditText(text, entries) || (exists && text == file)) {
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
    const std::string before = decoded.text;
    if (!EditText(decoded.text, entries) || decoded.text == before) {
        return ERROR_SUCCESS;
    }
    if (!EncodeUtf16(decoded, encoding, edited)) {
        return ERROR_NO_UNICODE_TRANSLATION;
    }
    changed = true;
    return ERROR_SUCCESS;
}

} // namespace platform

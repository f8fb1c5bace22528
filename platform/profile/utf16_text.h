// Profile files saved as UTF-16 ("Unicode" in Notepad): read as Windows reads them and
// written back in the same encoding, every character the edit does not touch kept.
#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class TextEncoding {
    Bytes,   // 8-bit text, with or without a UTF-8 mark: handled as it stands
    Utf16Le, // starts with FF FE
    Utf16Be, // starts with FE FF
};

// The encoding a file's byte-order mark announces.
TextEncoding DetectEncoding(std::string_view file);

// A UTF-16 file as 8-bit text (UTF-8), without its mark. Surrogates without a partner keep
// their own three-byte form, and an odd last byte is kept aside in `oddByte`, so that
// EncodeUtf16 gives back exactly the file's bytes.
struct DecodedText {
    std::string text;
    std::string oddByte;
};
DecodedText DecodeUtf16(std::string_view file, TextEncoding encoding);

// The file for `decoded` in `encoding`, mark first. False when the text holds bytes that
// are no UTF-8 (they can only come from the caller's new key or value), `file` then unset.
bool EncodeUtf16(const DecodedText& decoded, TextEncoding encoding, std::string& file);

// Whether `text` is UTF-8 that has a UTF-16 form.
bool IsUtf8(std::string_view text);

} // namespace platform

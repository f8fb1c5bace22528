/*
 * Converts UTF-16 profile files to UTF-8 text that can be edited as bytes, and back again. The
 * encoding found from the mark must be passed to both the decoding and the encoding, since the
 * decoded text no longer carries it. Decoding also sets a stray last byte aside, and encoding puts
 * it back at the end. One strict UTF-8 reader serves both the encoder and the validity check, but
 * the check is the stricter of the two: it refuses surrogates, which the encoder lets through.
 */
#include "platform/profile/utf16_text.h"

#include "platform/text/utf8_encode.h"

#include <cstdint>

namespace platform {
namespace {

// Needs `at` + 1 inside `bytes`; DecodeUtf16 ensures this by dropping an odd last byte first.
char16_t UnitAt(std::string_view bytes, std::size_t at, TextEncoding encoding) {
    auto b0 = static_cast<unsigned char>(bytes[at]);
    auto b1 = static_cast<unsigned char>(bytes[at + 1]);
    return encoding == TextEncoding::Utf16Le ? static_cast<char16_t>(b0 | (b1 << 8))
                                             : static_cast<char16_t>((b0 << 8) | b1);
}

void PutUnit(std::string& out, char16_t u, TextEncoding encoding) {
    char lo = static_cast<char>(u & 0xFF);
    char hi = static_cast<char>(u >> 8);
    if (encoding == TextEncoding::Utf16Le) {
        out += lo;
        out += hi;
    } else {
        out += hi;
        out += lo;
    }
}

// Reads one code point of UTF-8 (surrogates in their own three-byte form included) at
// `at`, moving past it. False at a byte that starts no such sequence.
bool NextCodePoint(std::string_view text, std::size_t& at, char32_t& c) {
    auto lead = static_cast<unsigned char>(text[at]);
    int extra = 0;
    if (lead < 0x80) {
        c = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        c = lead & 0x1F;
        extra = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        c = lead & 0x0F;
        extra = 2;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        c = lead & 0x07;
        extra = 3;
    } else {
        return false;
    }
    // Checked before the loop, so a sequence cut off by the end of the text is refused without
    // reading past it.
    if (text.size() - at - 1 < static_cast<std::size_t>(extra)) {
        return false;
    }
    for (int i = 1; i <= extra; ++i) {
        auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            return false;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms and code points beyond Unicode have no UTF-16 form.
    if ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF))) {
        return false;
    }
    // `at` moves only on success; a refused sequence leaves it on its lead byte.
    at += static_cast<std::size_t>(extra) + 1;
    return true;
}

} // namespace

TextEncoding DetectEncoding(std::string_view file) {
    if (file.starts_with("\xFF\xFE")) {
        return TextEncoding::Utf16Le;
    }
    if (file.starts_with("\xFE\xFF")) {
        return TextEncoding::Utf16Be;
    }
    return TextEncoding::Bytes;
}

// `file` must still begin with its two-byte mark, which is skipped here unchecked.
DecodedText DecodeUtf16(std::string_view file, TextEncoding encoding) {
    DecodedText decoded;
    std::string_view units = file.substr(2);
    if (units.size() % 2 != 0) {
        decoded.oddByte.assign(1, units.back());
        units.remove_suffix(1);
    }
    decoded.text.reserve(units.size() / 2);
    Utf8Writer writer(decoded.text, LoneSurrogate::Keep);
    for (std::size_t at = 0; at < units.size(); at += 2) {
        writer.unit(UnitAt(units, at, encoding));
    }
    writer.flush();
    return decoded;
}

bool EncodeUtf16(const DecodedText& decoded, TextEncoding encoding, std::string& file) {
    std::string out;
    // Enough for the worst case: ASCII doubles from one byte to two, longer sequences grow no
    // further, and 3 covers the mark and an odd byte.
    out.reserve(decoded.text.size() * 2 + 3);
    PutUnit(out, 0xFEFF, encoding);
    std::string_view text = decoded.text;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        if (!NextCodePoint(text, at, c)) {
            return false;
        }
        // For example, U+1F600 leaves 0xF600, whose upper bits 0x3D give D83D and lower ten bits
        // 0x200 give DE00.
        if (c >= 0x10000) {
            PutUnit(out, static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)), encoding);
            PutUnit(out, static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)), encoding);
        } else {
            PutUnit(out, static_cast<char16_t>(c), encoding);
        }
    }
    out += decoded.oddByte;
    // Assigned only once everything is encoded, so a failure leaves `file` as it was.
    file = std::move(out);
    return true;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        if (!NextCodePoint(text, at, c) || (c >= 0xD800 && c <= 0xDFFF)) {
            return false;
        }
    }
    return true;
}

} // namespace platform

// Turning the UTF-16 text the registry keeps into the 8-bit text the A functions return.
// UTF-8 is the 8-bit form here, so that a non-ASCII folder name is the Linux file name.
#pragma once

#include <string>

namespace platform {

// What becomes of a surrogate without its partner: U+FFFD for text that is only read, or
// the surrogate's own three-byte form for text that must turn back into the same units.
enum class LoneSurrogate { Replace, Keep };

// Collects UTF-16 code units and appends them to a UTF-8 string, pairing surrogates.
class Utf8Writer {
public:
    explicit Utf8Writer(std::string& out, LoneSurrogate lone = LoneSurrogate::Replace)
        : m_out(out), m_lone(lone) {}
    ~Utf8Writer() { flush(); }
    Utf8Writer(const Utf8Writer&) = delete;
    Utf8Writer& operator=(const Utf8Writer&) = delete;

    void unit(char16_t u);
    // A byte that is already 8-bit text; ends any pending surrogate first.
    void byte(char b);
    void flush();

private:
    void codePoint(char32_t c);
    void lone(char16_t u);

    std::string& m_out;
    LoneSurrogate m_lone;
    char16_t m_high = 0; // a high surrogate waiting for its low one
};

} // namespace platform

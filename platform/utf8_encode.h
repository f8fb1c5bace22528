// Turning the UTF-16 text the registry keeps into the 8-bit text the A functions return.
// UTF-8 is the 8-bit form here, so that a non-ASCII folder name is the Linux file name.
#pragma once

#include <string>

namespace platform {

// Collects UTF-16 code units and appends them to a UTF-8 string, pairing surrogates;
// a surrogate without its partner becomes U+FFFD.
class Utf8Writer {
public:
    explicit Utf8Writer(std::string& out) : m_out(out) {}
    ~Utf8Writer() { flush(); }
    Utf8Writer(const Utf8Writer&) = delete;
    Utf8Writer& operator=(const Utf8Writer&) = delete;

    void unit(char16_t u);
    // A byte that is already 8-bit text; ends any pending surrogate first.
    void byte(char b);
    void flush();

private:
    void codePoint(char32_t c);

    std::string& m_out;
    char16_t m_high = 0; // a high surrogate waiting for its low one
};

} // namespace platform

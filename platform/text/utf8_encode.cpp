#include "platform/text/utf8_encode.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHigh(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLow(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

} // namespace

void Utf8Writer::unit(char16_t u) {
    if (m_high != 0) {
        char16_t high = m_high;
        m_high = 0;
        if (IsLow(u)) {
            codePoint(0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (u - 0xDC00));
            return;
        }
        lone(high);
    }
    if (IsHigh(u)) {
        m_high = u;
    } else if (IsLow(u)) {
        lone(u);
    } else {
        codePoint(u);
    }
}

void Utf8Writer::byte(char b) {
    flush();
    m_out += b;
}

void Utf8Writer::flush() {
    if (m_high != 0) {
        char16_t high = m_high;
        m_high = 0;
        lone(high);
    }
}

void Utf8Writer::lone(char16_t u) {
    codePoint(m_lone == LoneSurrogate::Keep ? char32_t{u} : kReplacement);
}

void Utf8Writer::codePoint(char32_t c) {
    if (c < 0x80) {
        m_out += static_cast<char>(c);
    } else if (c < 0x800) {
        m_out += static_cast<char>(0xC0 | (c >> 6));
        m_out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        m_out += static_cast<char>(0xE0 | (c >> 12));
        m_out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        m_out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        m_out += static_cast<char>(0xF0 | (c >> 18));
        m_out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        m_out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        m_out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace platform

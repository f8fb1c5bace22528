// Profile files saved as UTF-16 with a byte-order mark, little- or big-endian: read as
// Windows reads them, and written back in the same encoding with every other unit kept.
#include "platform/win32.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The file for `text` in UTF-16 with its mark; `extra` is appended as it is.
std::string Utf16(std::u16string_view text, bool little, std::string_view extra = {}) {
    std::string bytes;
    auto put = [&](char16_t u) {
        char lo = static_cast<char>(u & 0xFF);
        char hi = static_cast<char>(u >> 8);
        bytes += little ? lo : hi;
        bytes += little ? hi : lo;
    };
    put(0xFEFF);
    for (char16_t u : text) {
        put(u);
    }
    bytes += extra;
    return bytes;
}

std::string Read(const std::filesystem::path& file, const char* key) {
    char buffer[64];
    DWORD n = GetPrivateProfileStringA("Mul_Vantora", key, "", buffer, sizeof buffer, file.c_str());
    return std::string(buffer, n);
}

class Utf16File : public testing::TestWithParam<bool> {
protected:
    bool little() const { return GetParam(); }
    qmtest::TempDir m_dir;
    std::filesystem::path m_file = m_dir.path() / "scripts.ini";
};

// Other sections, a comment in Cyrillic and a name beyond the basic plane around the keys.
const std::u16string kBefore = u"; \u043A\u043E\u043C\u043C\u0435\u043D\u0442\r\n"
                               u"[Other]\r\nName=\U0001F680 Zo\u00EB\r\n\r\n"
                               u"[Mul_Vantora]\r\nEra=3\r\nType=255\r\n";

TEST_P(Utf16File, ReadsAsWindowsDoes) {
    qmtest::WriteBytes(m_file, Utf16(kBefore, little()));
    EXPECT_EQ(Read(m_file, "Era"), "3");
    EXPECT_EQ(Read(m_file, "Type"), "255");
    char buffer[64];
    DWORD n = GetPrivateProfileStringA("Other", "Name", "", buffer, sizeof buffer, m_file.c_str());
    EXPECT_EQ(std::string(buffer, n), "\xF0\x9F\x9A\x80 Zo\xC3\xAB") << "8-bit text is UTF-8 here";
}

TEST_P(Utf16File, WritesBackInItsOwnEncodingChangingOnlyTheValues) {
    qmtest::WriteBytes(m_file, Utf16(kBefore, little()));
    ASSERT_TRUE(WritePrivateProfileStringA("Mul_Vantora", "Era", "4", m_file.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringA("Mul_Vantora", "Hull", "8184", m_file.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringA("UI", "UIType", "2", m_file.c_str()));
    const std::u16string after = u"; \u043A\u043E\u043C\u043C\u0435\u043D\u0442\r\n"
                                 u"[Other]\r\nName=\U0001F680 Zo\u00EB\r\n\r\n"
                                 u"[Mul_Vantora]\r\nEra=4\r\nType=255\r\nHull=8184\r\n"
                                 u"[UI]\r\nUIType=2\r\n";
    EXPECT_EQ(qmtest::ReadBytes(m_file), Utf16(after, little()));
    EXPECT_EQ(Read(m_file, "Era"), "4");
    EXPECT_EQ(Read(m_file, "Hull"), "8184");
}

// Units that are no text (a surrogate without its partner) and a last byte without its
// pair are the file's own: they stay as they were.
TEST_P(Utf16File, KeepsUnitsThatAreNoTextAndAnOddLastByte) {
    std::u16string before = u"[A]\r\nx=?\r\n[Mul_Vantora]\r\nEra=1\r\n";
    before[7] = 0xD800;
    std::u16string after = before;
    after[after.size() - 3] = u'2';
    qmtest::WriteBytes(m_file, Utf16(before, little(), "Z"));
    ASSERT_TRUE(WritePrivateProfileStringA("Mul_Vantora", "Era", "2", m_file.c_str()));
    EXPECT_EQ(qmtest::ReadBytes(m_file), Utf16(after, little(), "Z"));
}

TEST_P(Utf16File, TextWithoutAUtf16FormIsRefused) {
    const std::string before = Utf16(kBefore, little());
    qmtest::WriteBytes(m_file, before);
    EXPECT_FALSE(WritePrivateProfileStringA("Mul_Vantora", "Era", "\xFF\xFE", m_file.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
    EXPECT_EQ(qmtest::ReadBytes(m_file), before);
}

TEST_P(Utf16File, AMarkAloneIsAnEmptyFile) {
    qmtest::WriteBytes(m_file, Utf16(u"", little()));
    EXPECT_EQ(Read(m_file, "Era"), "");
    ASSERT_TRUE(WritePrivateProfileStringA("Mul_Vantora", "Era", "2", m_file.c_str()));
    EXPECT_EQ(qmtest::ReadBytes(m_file), Utf16(u"[Mul_Vantora]\r\nEra=2\r\n", little()));
}

INSTANTIATE_TEST_SUITE_P(Endianness, Utf16File, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& endianness) {
                             return endianness.param ? "LittleEndian" : "BigEndian";
                         });

} // namespace

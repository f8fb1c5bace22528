/*
 * Checks the registry functions against the text of a Wine prefix's system.reg. A test stages a
 * prefix, by key and value or with raw file text, then reads it through QueryValue or by calling
 * the functions directly, while the prefix is still in scope. Value formats and broken files run
 * as tables of cases; the other tests cover name matching, buffer sizes, the 32-bit view of a
 * 64-bit prefix and failures. The count of open keys is shared by the whole process, so a test
 * that checks it must have closed its own handles first.
 */
#include "registry_query.h"

#include "platform/win32.h"
#include "tests/platform/seam/test_seam.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wine_prefix.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qmtest::kGameKey;
using qmtest::Query;
using qmtest::QueryValue;

using namespace std::string_literals;

// One value as written in the file and as the query must return it. The data is a std::string
// because it holds NULs, the terminator among them, where a plain C string would end.
struct ValueCase {
    const char* name;
    const char* rhs; // as system.reg holds it
    DWORD type;
    std::string data;
};

class RegistryValue : public testing::TestWithParam<ValueCase> {};

TEST_P(RegistryValue, ComesBackAsWin32ReturnsIt) {
    qmtest::WinePrefix prefix;
    prefix.setRaw(kGameKey, "Directory", GetParam().rhs);
    Query q = QueryValue(kGameKey, "Directory");
    ASSERT_EQ(q.open, ERROR_SUCCESS);
    ASSERT_EQ(q.query, ERROR_SUCCESS);
    EXPECT_EQ(q.type, GetParam().type);
    EXPECT_EQ(q.data, GetParam().data);
    // The size counts the terminator when the data has one: C:\Games\OP is 11 bytes and comes back
    // as 12.
    EXPECT_EQ(q.size, GetParam().data.size());
    EXPECT_EQ(platform::test::OpenRegistryKeys(), 0);
}

const ValueCase kValueCases[] = {
    {"String", R"("C:\\Games\\OP")", REG_SZ, "C:\\Games\\OP\0"s},
    {"EmptyString", R"("")", REG_SZ, "\0"s},
    {"QuoteEscape", R"("a\"b")", REG_SZ, "a\"b\0"s},
    {"ControlEscapes", R"("\t\n\r")", REG_SZ, "\t\n\r\0"s},
    {"HexEscapeToUtf8", R"("C:\\Spiele\\\xe9t\xe9")", REG_SZ, "C:\\Spiele\\\xC3\xA9t\xC3\xA9\0"s},
    {"FourDigitHexEscape", R"("\x20ac1")", REG_SZ,
     "\xE2\x82\xAC"
     "1\0"s},
    {"SurrogatePair", R"("\xd83d\xde80")", REG_SZ, "\xF0\x9F\x9A\x80\0"s},
    {"LoneSurrogate", R"("\xd83dx")", REG_SZ, "\xEF\xBF\xBDx\0"s},
    {"OctalEscape", R"("a\101")", REG_SZ, "aA\0"s},
    {"ExpandString", R"(str(2):"%ProgramFiles%\\OP")", REG_EXPAND_SZ, "%ProgramFiles%\\OP\0"s},
    {"HexExpandString", "hex(2):43,00,3a,00,5c,00,00,00", REG_EXPAND_SZ, "C:\\\0"s},
    {"HexStringWithoutNul", "hex(1):43,00,3a,00", REG_SZ, "C:"s},
    {"HexStringNonAscii", "hex(1):e9,00,00,00", REG_SZ, "\xC3\xA9\0"s},
    {"Binary", "hex:01,ff,00", REG_BINARY, "\x01\xff\x00"s},
    {"BinaryOverLines", "hex:01,02,\\\n  03,04", REG_BINARY, "\x01\x02\x03\x04"s},
    {"Dword", "dword:0000012c", REG_DWORD, "\x2c\x01\x00\x00"s},
};

INSTANTIATE_TEST_SUITE_P(Formats, RegistryValue, testing::ValuesIn(kValueCases),
                         qmtest::CaseName<ValueCase>);

TEST(Registry, KeyAndValueNamesMatchWithoutCase) {
    qmtest::WinePrefix prefix;
    prefix.setString(kGameKey, "Directory", "C:\\OP");
    Query q = QueryValue("SOFTWARE\\taldren\\STARFLEET COMMAND ORION PIRATES", "directory");
    ASSERT_EQ(q.query, ERROR_SUCCESS);
    EXPECT_EQ(q.data, "C:\\OP\0"s);
}

// The file writes a key's unnamed value as @; a caller reaches it with a null name or with an
// empty one.
TEST(Registry, DefaultValueIsTheAtSign) {
    qmtest::WinePrefix prefix;
    prefix.setString(kGameKey, "@", "dflt");
    EXPECT_EQ(QueryValue(kGameKey, nullptr).data, "dflt\0"s);
    EXPECT_EQ(QueryValue(kGameKey, "").data, "dflt\0"s);
}

TEST(Registry, DataThatDoesNotFitIsMoreData) {
    qmtest::WinePrefix prefix;
    prefix.setString(kGameKey, "Directory", std::string(255, 'd')); // 256 bytes with the NUL
    prefix.setString(kGameKey, "Long", std::string(256, 'd'));      // 257 bytes
    Query fits = QueryValue(kGameKey, "Directory");
    EXPECT_EQ(fits.query, ERROR_SUCCESS);
    EXPECT_EQ(fits.size, 256u);
    Query tooLong = QueryValue(kGameKey, "Long");
    EXPECT_EQ(tooLong.query, static_cast<LONG>(ERROR_MORE_DATA));
    EXPECT_EQ(tooLong.size, 257u); // the size it needs
    EXPECT_EQ(GetLastError(), ERROR_MORE_DATA);
}

TEST(Registry, SizeQueryWithoutBuffer) {
    qmtest::WinePrefix prefix;
    prefix.setString(kGameKey, "Directory", "C:\\OP");
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kGameKey, 0, KEY_QUERY_VALUE, &key), 0);
    DWORD size = 0;
    // With no buffer the query succeeds and only reports the size, although the size passed in is
    // 0. C:\OP is five characters, and the NUL makes six.
    EXPECT_EQ(RegQueryValueExA(key, "Directory", nullptr, nullptr, nullptr, &size), 0);
    EXPECT_EQ(size, 6u);
    RegCloseKey(key);
}

// The two failures come at different steps: a key without the value opens and fails at the query,
// while an absent key already fails at the open.
TEST(Registry, MissingValueAndKeyAreFileNotFound) {
    qmtest::WinePrefix prefix;
    prefix.addKey(kGameKey);
    Query noValue = QueryValue(kGameKey, "Directory");
    EXPECT_EQ(noValue.open, ERROR_SUCCESS);
    EXPECT_EQ(noValue.query, static_cast<LONG>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(QueryValue("Software\\Taldren\\Starfleet Command II", "Path").open,
              static_cast<LONG>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(platform::test::OpenRegistryKeys(), 0);
}

// Only the full key is staged, yet its parent must open too, and the child is then opened relative
// to that handle. Each open counts as a handle of its own, so two are open until both are closed.
TEST(Registry, KeyWithOnlySubkeysExists) {
    qmtest::WinePrefix prefix;
    prefix.setString(kGameKey, "Directory", "C:\\OP");
    HKEY parent = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Taldren", 0, KEY_QUERY_VALUE, &parent),
              0);
    HKEY child = nullptr;
    ASSERT_EQ(RegOpenKeyExA(parent, "Starfleet Command Orion Pirates", 0, KEY_QUERY_VALUE, &child),
              0);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExA(child, "Directory", nullptr, nullptr, nullptr, &size), 0);
    EXPECT_EQ(platform::test::OpenRegistryKeys(), 2);
    RegCloseKey(child);
    RegCloseKey(parent);
    EXPECT_EQ(platform::test::OpenRegistryKeys(), 0);
}

TEST(Registry, Win64PrefixReadsTheWow6432NodeView) {
    qmtest::WinePrefix prefix;
    // Set before the value is staged, which then goes under Wow6432Node, while the lookup still
    // names the plain key.
    prefix.setWin64(true);
    prefix.setString(kGameKey, "Directory", "C:\\Wow");
    EXPECT_EQ(QueryValue(kGameKey, "Directory").data, "C:\\Wow\0"s);
}

TEST(Registry, Win64PrefixPrefersWow6432NodeAndFallsBack) {
    qmtest::WinePrefix prefix;
    prefix.setWin64(true);
    prefix.setString(kGameKey, "Directory", "C:\\Wow");            // under Wow6432Node
    prefix.setString("System\\Native", "Directory", "C:\\Native"); // not redirected
    // The entries outside Wow6432Node are appended as raw text, because setString would put a
    // Software key under it. Backslashes are doubled once for the file and once more for the C++
    // literal.
    std::string reg = qmtest::ReadBytes(prefix.root() / "system.reg");
    reg += "\n[Software\\\\Taldren\\\\Starfleet Command Orion Pirates] "
           "1\n\"Directory\"=\"C:\\\\64\"\n";
    reg += "\n[Software\\\\Only64] 1\n\"Directory\"=\"C:\\\\Only64\"\n";
    prefix.writeSystemReg(reg);
    // The game's key now stands in both places and the one under Wow6432Node wins. Only64 stands
    // in the plain place alone and is found there as the fallback; System keys are read where they
    // are named.
    EXPECT_EQ(QueryValue(kGameKey, "Directory").data, "C:\\Wow\0"s);
    EXPECT_EQ(QueryValue("Software\\Only64", "Directory").data, "C:\\Only64\0"s);
    EXPECT_EQ(QueryValue("System\\Native", "Directory").data, "C:\\Native\0"s);
}

TEST(Registry, Win32PrefixIgnoresWow6432Node) {
    qmtest::WinePrefix prefix;
    prefix.setString("Software\\Wow6432Node\\Taldren\\Starfleet Command Orion Pirates", "Directory",
                     "C:\\Wow");
    // The prefix is not marked as 64-bit, so the redirected place is not searched, even though the
    // key stands there.
    EXPECT_EQ(QueryValue(kGameKey, "Directory").open, static_cast<LONG>(ERROR_FILE_NOT_FOUND));
}

// A whole system.reg as raw bytes; a std::string, since one of the cases has a NUL in the middle.
struct BrokenCase {
    const char* name;
    std::string systemReg;
};

class BrokenRegistry : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenRegistry, IsAMissingKey) {
    qmtest::WinePrefix prefix;
    prefix.writeSystemReg(GetParam().systemReg);
    Query q = QueryValue(kGameKey, "Directory");
    // Either step may report the loss: a damaged header can hide the key, while a bad value under
    // an intact header can leave a key that opens without it.
    EXPECT_TRUE(q.open == static_cast<LONG>(ERROR_FILE_NOT_FOUND) ||
                q.query == static_cast<LONG>(ERROR_FILE_NOT_FOUND))
        << q.open << " " << q.query;
    EXPECT_EQ(platform::test::OpenRegistryKeys(), 0);
}

// The signature line and the comment that begin a registry file. NotTheFormat leaves them out; the
// cases that include them are broken further on.
const char kHead[] = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n";

// Damage must not give a partial answer: TruncatedInValue ends before the closing quote, and its
// half path C:\O must not come back as the folder. In BadHex the 4x is no hex byte, and in
// NulBytes a NUL splits the key's name.
const BrokenCase kBrokenCases[] = {
    {"Empty", ""},
    {"NotTheFormat",
     "[Software\\\\Taldren\\\\Starfleet Command Orion Pirates]\n\"Directory\"=\"C:\\\\OP\"\n"},
    {"TruncatedInHeader", kHead + "[Software\\\\Taldren\\\\Starfleet Com"s},
    {"TruncatedInValue",
     kHead +
         "[Software\\\\Taldren\\\\Starfleet Command Orion Pirates] 1\n\"Directory\"=\"C:\\\\O"s},
    {"BadHex", kHead + "[Software\\\\Taldren\\\\Starfleet Command Orion Pirates] 1\n"
                       "\"Directory\"=hex(1):4x,00\n"s},
    {"UnknownKind",
     kHead + "[Software\\\\Taldren\\\\Starfleet Command Orion Pirates] 1\n\"Directory\"=what\n"s},
    {"NulBytes", kHead + "[Software\\\\Taldren\0\\\\Starfleet Command Orion Pirates] 1\n"
                         "\"Directory\"=\"C:\\\\OP\"\n"s},
};

INSTANTIATE_TEST_SUITE_P(Files, BrokenRegistry, testing::ValuesIn(kBrokenCases),
                         qmtest::CaseName<BrokenCase>);

// 64 MiB (67108864 bytes) is the most a registry file may hold: the game's key is read from a
// file of exactly that size, and is missing from one a byte larger.
TEST(Registry, AFileOfTheLargestSizeIsReadAndOneByteLargerIsNot) {
    const struct {
        std::uintmax_t size;
        LONG open;
    } cases[] = {{67108864, ERROR_SUCCESS}, {67108865, static_cast<LONG>(ERROR_FILE_NOT_FOUND)}};
    for (const auto& c : cases) {
        qmtest::WinePrefix prefix;
        prefix.setString(kGameKey, "Directory", "C:\\OP");
        // Grown with NUL bytes after the key: a line the reader skips.
        std::filesystem::resize_file(prefix.root() / "system.reg", c.size);
        const Query q = QueryValue(kGameKey, "Directory");
        EXPECT_EQ(q.open, c.open) << c.size << " bytes";
        if (c.open == ERROR_SUCCESS) {
            EXPECT_EQ(q.data, "C:\\OP\0"s) << c.size << " bytes";
        }
        EXPECT_EQ(platform::test::OpenRegistryKeys(), 0);
    }
}

// No file at all answers just as a file without the key does.
TEST(Registry, MissingSystemRegIsAMissingKey) {
    qmtest::WinePrefix prefix;
    std::filesystem::remove(prefix.root() / "system.reg");
    EXPECT_EQ(QueryValue(kGameKey, "Directory").open, static_cast<LONG>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST(Registry, InjectedOpenFailure) {
    qmtest::WinePrefix prefix;
    prefix.setString(kGameKey, "Directory", "C:\\OP");
    platform::test::FailRegistryOpen(static_cast<LONG>(ERROR_ACCESS_DENIED));
    // Starts as a non-null value, so that the null below shows that the failed open cleared it.
    HKEY key = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kGameKey, 0, KEY_QUERY_VALUE, &key),
              static_cast<LONG>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(key, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    // The fault outlasts the call, so it is cleared before the registry is read again. The checks
    // above are EXPECTs, which go on after a failure, so this line is still reached.
    platform::test::ClearFaults();
    EXPECT_EQ(QueryValue(kGameKey, "Directory").query, ERROR_SUCCESS);
}

TEST(Registry, BadHandlesAndArguments) {
    // A value that no open has returned: query, close and open must each refuse it as a parent or
    // key.
    HKEY bogus = reinterpret_cast<HKEY>(std::uintptr_t{0x1234});
    DWORD size = 4;
    char data[4];
    EXPECT_EQ(RegQueryValueExA(bogus, "x", nullptr, nullptr, reinterpret_cast<LPBYTE>(data), &size),
              static_cast<LONG>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(RegCloseKey(bogus), static_cast<LONG>(ERROR_INVALID_HANDLE));
    // Both arguments are bad here, and the null result pointer is reported before the handle. With
    // a place for the result, the same handle is what fails.
    EXPECT_EQ(RegOpenKeyExA(bogus, "x", 0, KEY_QUERY_VALUE, nullptr),
              static_cast<LONG>(ERROR_INVALID_PARAMETER));
    HKEY out = nullptr;
    EXPECT_EQ(RegOpenKeyExA(bogus, "x", 0, KEY_QUERY_VALUE, &out),
              static_cast<LONG>(ERROR_INVALID_HANDLE));
}

TEST(Registry, NonAsciiDirectoryMapsToTheLinuxName) {
    qmtest::WinePrefix prefix;
    prefix.setRaw(kGameKey, "Directory", R"("C:\\Spiele\\\xe9t\xe9")");
    // The registry holds é as the one unit e9, and the query returns it as the two bytes C3 A9.
    // The folder on disk is named with those same bytes, so the path from the registry can lead to
    // it.
    qmtest::WriteBytes(prefix.onDriveC("Spiele/\xC3\xA9t\xC3\xA9/sfc.ini"), "[UI]\nUIType=2\n");
    Query q = QueryValue(kGameKey, "Directory");
    ASSERT_EQ(q.query, ERROR_SUCCESS);
    // c_str() drops the NUL that the data carries at its end. Appended to the data itself,
    // \sfc.ini would stand behind that NUL, and the call below would see only the folder.
    std::string path = q.data.c_str() + std::string("\\sfc.ini");
    char buffer[64];
    EXPECT_EQ(GetPrivateProfileStringA("UI", "UIType", "", buffer, 64, path.c_str()), 1u);
    EXPECT_STREQ(buffer, "2");
}

} // namespace

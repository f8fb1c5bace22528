// What the program relies on from the system's registry functions, called as the game
// lookup calls them: the key opened with KEY_QUERY_VALUE in the registry's 32-bit view, where
// the game's 32-bit installer puts it, and its value read into a 256-byte buffer. The key is
// staged in the real registry and removed again (tests/support/wine_prefix.h).
#include "platform/win32.h"
#include "tests/support/registry_32.h"
#include "tests/support/wine_prefix.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qmtest::WinePrefix;

constexpr REGSAM kGameLookup = KEY_QUERY_VALUE | KEY_WOW64_32KEY;
constexpr DWORD kBufferSize = 256;

struct Query {
    LONG opened = -1;
    LONG queried = -1; // not queried
    DWORD size = 0;
    std::string text;
};

// The lookup as the program makes it: open, query, close after every successful open.
Query LookUp(const char* key, const char* value, REGSAM access = kGameLookup) {
    HKEY opened = nullptr;
    Query q;
    q.opened = RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, access, &opened);
    if (q.opened != ERROR_SUCCESS) {
        return q;
    }
    BYTE data[kBufferSize];
    DWORD type = REG_NONE;
    q.size = kBufferSize;
    q.queried = RegQueryValueExA(opened, value, nullptr, &type, data, &q.size);
    if (q.queried == ERROR_SUCCESS && q.size > 0) {
        q.text.assign(reinterpret_cast<const char*>(data), q.size - 1);
    }
    RegCloseKey(opened);
    return q;
}

// A game's key of the tests' own, where a 32-bit installer would register a game.
constexpr char kKey[] = "Software\\Quellmark Tests\\Starfleet Command";
constexpr char kValue[] = "Directory";

TEST(SystemRegistryTest, TheGamesKeyInThe32BitViewIsFoundWithItsValueAndNul) {
    WinePrefix prefix;
    prefix.setString(kKey, kValue, "D:\\Games\\SFC OP\\");
    const Query q = LookUp(kKey, kValue);
    ASSERT_EQ(q.opened, ERROR_SUCCESS);
    ASSERT_EQ(q.queried, ERROR_SUCCESS);
    EXPECT_EQ(q.text, "D:\\Games\\SFC OP\\");
    EXPECT_EQ(q.size, q.text.size() + 1);
}

TEST(SystemRegistryTest, The64BitViewDoesNotSeeTheGamesKey) {
    if (!qmtest::SystemIs64Bit()) {
        GTEST_SKIP() << "a 32-bit system has one view of its registry";
    }
    WinePrefix prefix;
    prefix.setString(kKey, kValue, "D:\\Games\\SFC OP\\");
    EXPECT_EQ(LookUp(kKey, kValue, KEY_QUERY_VALUE | KEY_WOW64_64KEY).opened,
              static_cast<LONG>(ERROR_FILE_NOT_FOUND));
}

TEST(SystemRegistryTest, AValueFillingTheBufferIsReadAndALongerOneFails) {
    struct Case {
        std::size_t length; // of the text, without its NUL
        LONG queried;
    };
    const Case cases[] = {
        {kBufferSize - 1, ERROR_SUCCESS}, {kBufferSize, ERROR_MORE_DATA}, {300, ERROR_MORE_DATA}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        WinePrefix prefix;
        const std::string text(c.length, 'd');
        prefix.setString(kKey, kValue, text);
        const Query q = LookUp(kKey, kValue);
        ASSERT_EQ(q.opened, ERROR_SUCCESS);
        EXPECT_EQ(q.queried, c.queried);
        if (c.queried == ERROR_SUCCESS) {
            EXPECT_EQ(q.text, text);
        }
    }
}

TEST(SystemRegistryTest, AMissingKeyOrValueFails) {
    WinePrefix prefix;
    prefix.addKey(kKey);
    EXPECT_EQ(LookUp((std::string(kKey) + "\\Missing").c_str(), kValue).opened,
              static_cast<LONG>(ERROR_FILE_NOT_FOUND));
    const Query q = LookUp(kKey, kValue);
    ASSERT_EQ(q.opened, ERROR_SUCCESS);
    EXPECT_EQ(q.queried, static_cast<LONG>(ERROR_FILE_NOT_FOUND));
}

} // namespace

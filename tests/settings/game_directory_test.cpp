// Finding the game's installation directory through its registry entry.
#include "settings_fixture.h"

#include "platform/win32.h"
#include "tests/platform/seam/test_seam.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using qmtest::kEdition;
using qmtest::WinePrefix;

// A registry value as system.reg writes it in hexadecimal: string types as UTF-16LE (which
// the A functions return as 8-bit text), other types as the bytes themselves.
std::string Hex(int type, std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    const bool utf16 = type == REG_SZ || type == REG_EXPAND_SZ;
    std::string text = type == REG_BINARY ? "hex:" : "hex(" + std::to_string(type) + "):";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text += i == 0 ? "" : ",";
        text += digits[byte >> 4];
        text += digits[byte & 15];
        text += utf16 ? ",00" : "";
    }
    return text;
}

struct LookupCase {
    const char* name;
    std::function<void(WinePrefix&)> registry;
    bool found;
    std::string directory;
};

const std::string kLong(255, 'a');

const LookupCase kLookups[] = {
    {"plain value",
     [](WinePrefix& p) {
         p.setString(kEdition.registryKey, kEdition.registryValue, "C:\\Games\\OP");
     },
     true, "C:\\Games\\OP\\"},
    {"trailing backslash kept single",
     [](WinePrefix& p) {
         p.setString(kEdition.registryKey, kEdition.registryValue, "C:\\Games\\OP\\");
     },
     true, "C:\\Games\\OP\\"},
    {"no terminating NUL",
     [](WinePrefix& p) {
         p.setRaw(kEdition.registryKey, kEdition.registryValue, Hex(1, "C:\\OP"));
     },
     true, "C:\\OP\\"},
    {"no terminating NUL, trailing backslash",
     [](WinePrefix& p) {
         p.setRaw(kEdition.registryKey, kEdition.registryValue, Hex(1, "C:\\OP\\"));
     },
     true, "C:\\OP\\"},
    {"text ends at the first NUL",
     [](WinePrefix& p) {
         p.setRaw(kEdition.registryKey, kEdition.registryValue,
                  Hex(1, std::string("C:\\A\0B\0", 7)));
     },
     true, "C:\\A\\"},
    {"empty value",
     [](WinePrefix& p) { p.setString(kEdition.registryKey, kEdition.registryValue, ""); }, true,
     "\\"},
    {"255 characters and the NUL fill the 256 bytes",
     [](WinePrefix& p) { p.setString(kEdition.registryKey, kEdition.registryValue, kLong); }, true,
     kLong + "\\"},
    {"256 bytes without a NUL",
     [](WinePrefix& p) {
         p.setRaw(kEdition.registryKey, kEdition.registryValue, Hex(1, kLong + "b"));
     },
     true, kLong + "b\\"},
    {"256 characters do not fit with their NUL",
     [](WinePrefix& p) { p.setString(kEdition.registryKey, kEdition.registryValue, kLong + "b"); },
     false, ""},
    {"an expandable string is not expanded",
     [](WinePrefix& p) {
         p.setRaw(kEdition.registryKey, kEdition.registryValue,
                  Hex(2, std::string("%SystemDrive%\\Games\0", 21)));
     },
     true, "%SystemDrive%\\Games\\"},
    {"binary data is taken as text",
     [](WinePrefix& p) {
         p.setRaw(kEdition.registryKey, kEdition.registryValue, Hex(3, "C:\\Bin"));
     },
     true, "C:\\Bin\\"},
    {"the type is not examined",
     [](WinePrefix& p) {
         p.setRaw(kEdition.registryKey, kEdition.registryValue, "dword:00000043");
     },
     true, "C\\"},
    {"key without the value",
     [](WinePrefix& p) {
         p.addKey(kEdition.registryKey);
         p.setString(kEdition.registryKey, kEdition.otherRegistryValue, "C:\\Games\\OP");
     },
     false, ""},
    {"no key", [](WinePrefix&) {}, false, ""},
    {"only the other program's entry",
     [](WinePrefix& p) {
         p.setString(kEdition.otherRegistryKey, kEdition.otherRegistryValue, "C:\\Games\\Other");
         p.setString(kEdition.otherRegistryKey, kEdition.registryValue, "C:\\Games\\Other");
     },
     false, ""},
    {"64-bit prefix",
     [](WinePrefix& p) {
         p.setWin64(true);
         p.setString(kEdition.registryKey, kEdition.registryValue, "C:\\Games\\OP");
     },
     true, "C:\\Games\\OP\\"},
};

TEST(GameDirectory, LookupTakesTheRegistryDataAsTextWithOneTrailingBackslash) {
    for (const LookupCase& c : kLookups) {
        SCOPED_TRACE(c.name);
        WinePrefix prefix;
        c.registry(prefix);
        const CMissionSettings settings{qmtest::EditionUnderTest()};

        std::string dir = "untouched";
        EXPECT_EQ(settings.FindGameDirectory(dir), c.found);
        EXPECT_EQ(dir, c.found ? c.directory : "untouched");
        EXPECT_EQ(platform::test::OpenRegistryKeys(), 0);

        std::string scripts = "untouched";
        EXPECT_EQ(settings.GetScriptsDirectory(scripts), c.found);
        EXPECT_EQ(scripts, c.found ? c.directory + "Assets\\Scripts\\" : "untouched");
        EXPECT_EQ(platform::test::OpenRegistryKeys(), 0);
    }
}

TEST(GameDirectory, RefusedAccessIsNotFound) {
    WinePrefix prefix;
    prefix.setString(kEdition.registryKey, kEdition.registryValue, "C:\\Games\\OP");
    platform::test::FailRegistryOpen(ERROR_ACCESS_DENIED);
    std::string dir = "untouched";
    EXPECT_FALSE(CMissionSettings{qmtest::EditionUnderTest()}.FindGameDirectory(dir));
    EXPECT_EQ(dir, "untouched");
    EXPECT_EQ(platform::test::OpenRegistryKeys(), 0);
}

TEST(GameDirectory, EveryCallLooksTheEntryUpAfresh) {
    WinePrefix prefix;
    const CMissionSettings settings{qmtest::EditionUnderTest()};
    std::string dir;
    EXPECT_FALSE(settings.FindGameDirectory(dir));

    prefix.setString(kEdition.registryKey, kEdition.registryValue, "C:\\Games\\SFC");
    EXPECT_TRUE(settings.FindGameDirectory(dir));
    EXPECT_EQ(dir, "C:\\Games\\SFC\\");

    prefix.writeSystemReg(qmtest::RegistryNaming("D:\\Other"));
    EXPECT_TRUE(settings.FindGameDirectory(dir));
    EXPECT_EQ(dir, "D:\\Other\\");
}

} // namespace

// A record no program has handed an edition knows no entry to look up, even with the game
// registered: its Load and Save fail as for a game that is not installed, and touch nothing.
TEST(GameDirectory, ARecordOfNoEditionFindsNoGameWhereOneIsRegistered) {
    WinePrefix prefix;
    prefix.setString(kEdition.registryKey, kEdition.registryValue, "C:\\Games\\SFC");
    CMissionSettings record;
    record.SetMultiplier(2.5f);
    std::string dir = "untouched";
    EXPECT_FALSE(record.FindGameDirectory(dir));
    EXPECT_EQ(dir, "untouched");
    EXPECT_FALSE(record.Load());
    EXPECT_EQ(record.GetMultiplier(), 2.5f);
    EXPECT_FALSE(record.Save());
    EXPECT_FALSE(std::filesystem::exists(prefix.onDriveC("Games/SFC/Assets/Scripts/scripts.ini")));
    EXPECT_EQ(platform::test::OpenRegistryKeys(), 0);
}

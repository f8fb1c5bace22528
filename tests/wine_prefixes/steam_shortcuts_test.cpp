// The games a player added to Steam, read from shortcuts.vdf in Steam's binary form: what
// counts as a shortcut, and what the read keeps of a file that is cut short or broken.
#include "wine_prefixes/steam_shortcuts.h"

#include "tests/support/binary_vdf.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace wine_prefixes {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in SteamShortcut's own
// namespace. It lets a failed comparison show the appid and the name.
void PrintTo(const SteamShortcut& s, std::ostream* os) {
    *os << "{" << s.appid << " | " << s.name << "}";
}
} // namespace wine_prefixes

namespace {

using namespace std::string_literals;
using namespace qmtest::vdf;
using wine_prefixes::SteamShortcut;

// Appids as the file holds them, least significant byte first.
const std::string kOrionAppid = "\x04\x00\x00\xce"s;   // 3456106500, int32 -838860796
// 0x39 + 0x30 * 256 = 57 + 12288 = 12345. The s suffix keeps the zero bytes, at which a plain
// literal would end.
const std::string kSmallAppid = "\x39\x30\x00\x00"s;   // 12345
// As an int32 these bytes are -1, so a reader that kept the sign would not give this number.
const std::string kHighestAppid = "\xff\xff\xff\xff"s; // 4294967295

// The bytes of one file and what the read must give for them. An empty list means that the file
// holds no shortcut, not that the read reports an error.
struct ShortcutsCase {
    // Goes into the test's name, so it must be unique in the table and hold only letters, digits
    // and underscores.
    const char* name;
    // May hold zero bytes, so literals that contain them need the s suffix. A literal is split
    // after a hex escape when the next letter is a hex digit too: "\x9c" "ber" in one piece would
    // read on into "be".
    std::string vdf;
    // In the order of the file, which the comparison checks along with the number of entries.
    std::vector<SteamShortcut> shortcuts;
};

// Objects inside objects, far deeper than Steam nests them.
std::string DeeplyNested(int depth) {
    std::string bytes;
    for (int i = 0; i < depth; ++i) {
        // Opens an object and leaves it open, so the depth grows by one each time. At the 100000
        // levels used below, a reader that called itself for each level without a limit could run
        // out of stack.
        bytes += Object("1");
    }
    return bytes;
}

class SteamShortcutsRead : public testing::TestWithParam<ShortcutsCase> {};

TEST_P(SteamShortcutsRead, GivesTheShortcutsInOrder) {
    EXPECT_EQ(wine_prefixes::SteamShortcuts(GetParam().vdf), GetParam().shortcuts);
}

// Object opens an object and End closes one, so an entry spelled out by hand needs its own End.
// Where the read ends early, the entry being read is dropped and the complete ones before it stay:
// in AnUnknownTypeEndsTheRead entry 1 already has its appid, but the 0x07 comes before its End, so
// only "Before" is given and "After" is never reached. In KeysInTheTagsOrOutsideAnEntryDoNotCount
// entry 0 has no keys of its own: one pair stands beside it and the other a level deeper, in its
// tags.
INSTANTIATE_TEST_SUITE_P(
    Files, SteamShortcutsRead,
    testing::Values(
        ShortcutsCase{"AsSteamWritesIt",
                      Shortcuts(Shortcut("0", kOrionAppid, "Starfleet Command: Orion Pirates") +
                                Shortcut("1", kSmallAppid, "Other game") +
                                Shortcut("2", kHighestAppid, "Last")),
                      {{3456106500u, "Starfleet Command: Orion Pirates"},
                       {12345u, "Other game"},
                       {4294967295u, "Last"}}},
        ShortcutsCase{"OlderVersionsSpellTheKeysInLowerCase",
                      Shortcuts(Object("0") + Int32Bytes("AppID", kSmallAppid) +
                                String("appname", "Lower") + String("exe", "/x") + End() +
                                Object("1") + String("APPNAME", "Upper") +
                                Int32Bytes("APPID", kOrionAppid) + End()),
                      {{12345u, "Lower"}, {3456106500u, "Upper"}}},
        ShortcutsCase{"UTF8NamesAsTheyStand",
                      Shortcuts(Shortcut("0", kSmallAppid,
                                         "Sternenflotte \xc3\x9c"
                                         "ber")),
                      {{12345u, "Sternenflotte \xc3\x9c"
                                "ber"}}},
        ShortcutsCase{"AnEntryWithoutAnAppidOrANameIsNone",
                      Shortcuts(Object("0") + String("AppName", "No id") + End() + Object("1") +
                                Int32Bytes("appid", kSmallAppid) + End() +
                                Shortcut("2", kOrionAppid, "Both")),
                      {{3456106500u, "Both"}}},
        ShortcutsCase{"AnAppidAsAStringIsNone",
                      Shortcuts(Object("0") + String("appid", "12345") +
                                String("AppName", "Text id") + End()),
                      {}},
        ShortcutsCase{
            "AnEmptyNameOrOneWithAControlCharacterIsNone",
            Shortcuts(Shortcut("0", kSmallAppid, "") + Shortcut("1", kSmallAppid, "Two\nlines") +
                      Shortcut("2", kSmallAppid, "Tab\tbed") +
                      Shortcut("3", kSmallAppid, "Del\x7f") + Shortcut("4", kOrionAppid, "Clean")),
            {{3456106500u, "Clean"}}},
        ShortcutsCase{"KeysInTheTagsOrOutsideAnEntryDoNotCount",
                      Shortcuts(Int32Bytes("appid", kSmallAppid) + String("AppName", "Top") +
                                Object("0") + Object("tags") + Int32Bytes("appid", kSmallAppid) +
                                String("AppName", "In tags") + End() + End()),
                      {}},
        ShortcutsCase{"OnlyTheShortcutsObjectHoldsShortcuts",
                      Object("favorites") + Shortcut("0", kSmallAppid, "Elsewhere") + End() + End(),
                      {}},
        ShortcutsCase{"TheTopObjectsNameInAnyCase",
                      Object("Shortcuts") + Shortcut("0", kSmallAppid, "Capital") + End(),
                      {{12345u, "Capital"}}},
        ShortcutsCase{"NothingAfterTheTopObjectCounts",
                      Shortcuts(Shortcut("0", kSmallAppid, "Inside")) + Object("shortcuts") +
                          Shortcut("0", kOrionAppid, "After") + End(),
                      {{12345u, "Inside"}}},
        ShortcutsCase{"AnUnknownTypeEndsTheRead",
                      // 0x07, a 64-bit number, is none of the types shortcuts.vdf holds.
                      Shortcuts(Shortcut("0", kSmallAppid, "Before") + Object("1") +
                                Int32Bytes("appid", kOrionAppid) +
                                "\x07"
                                "big\0"s +
                                "\x01\x02\x03\x04\x05\x06\x07\x08"s + String("AppName", "Cut") +
                                End() + Shortcut("2", kHighestAppid, "After")),
                      {{12345u, "Before"}}},
        ShortcutsCase{"NestedBeyondAnyOfSteamsEndsTheRead",
                      Shortcuts(Shortcut("0", kSmallAppid, "Before") + Object("1") +
                                DeeplyNested(100000) + Int32Bytes("appid", kOrionAppid) +
                                String("AppName", "Deep") + End()),
                      {{12345u, "Before"}}},
        ShortcutsCase{"Empty", "", {}}, ShortcutsCase{"OnlyTheEnd", "\x08"s, {}},
        ShortcutsCase{"NotSteamsFormat", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, {}},
        ShortcutsCase{"TheTextForm",
                      "\"shortcuts\" { \"0\" { \"appid\" \"12345\" \"AppName\" \"Text\" } }",
                      {}}),
    qmtest::CaseName<ShortcutsCase>);

// A file cut anywhere gives the shortcuts whose entry ended before the cut, and never reads
// past it: each length is read from a copy of just that many bytes.
TEST(SteamShortcutsTest, AFileCutShortGivesTheEntriesCompleteBeforeTheCut) {
    const std::string first = Shortcut("0", kOrionAppid, "First");
    const std::string second = Shortcut("1", kSmallAppid, "Second");
    const std::string file = Shortcuts(first + second);
    // The length at which the first entry's closing byte is just included. It relies on Shortcuts
    // putting Object("shortcuts") directly before the entries.
    const std::size_t firstEnds = Object("shortcuts").size() + first.size();
    const std::size_t secondEnds = firstEnds + second.size();
    // The bytes of kOrionAppid as a number: 0xce000004 is 206 * 16777216 + 4 = 3456106500.
    const SteamShortcut kFirst{3456106500u, "First"};
    const SteamShortcut kSecond{12345u, "Second"};
    // Runs from the empty file to the whole one, hence <= and not <.
    for (std::size_t length = 0; length <= file.size(); ++length) {
        const std::string cut = file.substr(0, length);
        std::vector<SteamShortcut> expected;
        // A cut of exactly firstEnds bytes keeps the entry's End, and one byte less loses the
        // entry. The end of the shortcuts object is not needed: the entries count without it.
        if (length >= firstEnds) {
            expected.push_back(kFirst);
        }
        // secondEnds is the larger of the two, so the second entry is never expected without the
        // first.
        if (length >= secondEnds) {
            expected.push_back(kSecond);
        }
        // All lengths run in one test and a mismatch does not stop the loop, so the message has to
        // say which cut failed.
        EXPECT_EQ(wine_prefixes::SteamShortcuts(cut), expected) << "cut at " << length;
    }
}

} // namespace

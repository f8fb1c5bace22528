// The search for a key's name in a registry file's bytes, each way this processor has, held
// to the same answers: found wherever the name stands, in any case, and never for a near miss.
#include "platform/registry/case_blind_search.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::CaseBlindScan;

std::vector<CaseBlindScan> WaysHere() {
    std::vector<CaseBlindScan> ways;
    for (CaseBlindScan way : {CaseBlindScan::ByteSearch, CaseBlindScan::WidePairs}) {
        if (platform::CanScan(way)) {
            ways.push_back(way);
        }
    }
    return ways;
}

TEST(CaseBlindSearch, TheLibrarysByteSearchIsAlwaysThere) {
    EXPECT_TRUE(platform::CanScan(CaseBlindScan::ByteSearch));
}

struct SearchCase {
    const char* what;
    std::string text;
    std::string name;
    bool found;
};

TEST(CaseBlindSearch, AnswersAlikeEveryWay) {
    const std::string pirates = "Starfleet Command Orion Pirates";
    const std::vector<SearchCase> cases = {
        {"in another case", "[software\\\\STARFLEET command orion pIRATES] 1", pirates, true},
        {"the whole text", pirates, pirates, true},
        {"one byte short", "Starfleet Command Orion Pirate", pirates, false},
        {"last byte differs", "Starfleet Command Orion Piratez", pirates, false},
        {"after a near miss it overlaps",
         "Starfleet Command Orion Starfleet Command Orion PiratesX", pirates, true},
        {"a letter's other case folds", "ab", "AB", true},
        // Only letters fold: bytes that differ in bit 5 but are not letters stay apart.
        {"bracket and brace", "x{y", "x[y", false},
        {"space and NUL", std::string("a\0b", 3), "a b", false},
        {"high bytes", "\xE0\xE1", "\xC0\xC1", false},
        {"a name of one byte", "xyZ", "z", true},
        {"a name of one byte, the text's other case", "XYz", "Z", true},
        {"a name of one byte that is not there", "xyz", "q", false},
        // The byte search looks for one letter of the name in each case: here the letter
        // 'a', in its capital only.
        {"the letter a only as a capital", "xxAbcxx", "abc", true},
        {"the letter a only as a small letter", "xxaBCxx", "ABC", true},
        {"names of a's in the other case", "zAAAz", "aaa", true},
        {"an empty name", "abc", "", true},
        {"an empty text", "", "a", false},
        {"a text shorter than the name", "Pir", "Pirates", false},
    };
    for (CaseBlindScan way : WaysHere()) {
        for (const SearchCase& c : cases) {
            EXPECT_EQ(platform::ContainsIgnoringCase(c.text, c.name, way), c.found)
                << c.what << ", way " << static_cast<int>(way);
        }
        for (const SearchCase& c : cases) {
            EXPECT_EQ(platform::ContainsIgnoringCase(c.text, c.name), c.found) << c.what;
        }
    }
}

// The wide compare looks at 64 places a round and the rest one by one: the name is found at
// every place in and across those rounds, among many places that begin like it, and a near
// miss is turned down at each of them. The second name's rarest bytes end it, so that the
// compare's reach is tested against the end of the text.
TEST(CaseBlindSearch, FindsTheNameAtEveryPlace) {
    struct Sweep {
        std::string name;
        std::string written;
        std::string nearMiss;
        char filler;
    };
    const Sweep sweeps[] = {
        {"Orion Pirates", "oRION piRATES", "Orion PirateZ", 'p'},
        {"Orion Hulk JQ", "ORION hulk jq", "Orion Halk JQ", 'j'},
    };
    for (CaseBlindScan way : WaysHere()) {
        for (const Sweep& sweep : sweeps) {
            for (std::size_t at = 0; at <= 200; ++at) {
                const std::string before(at, sweep.filler);
                const std::string after(211 - at, static_cast<char>(sweep.filler - 32));
                EXPECT_TRUE(
                    platform::ContainsIgnoringCase(before + sweep.written + after, sweep.name, way))
                    << sweep.name << " at " << at << ", way " << static_cast<int>(way);
                EXPECT_FALSE(platform::ContainsIgnoringCase(before + sweep.nearMiss + after,
                                                            sweep.name, way))
                    << sweep.nearMiss << " at " << at << ", way " << static_cast<int>(way);
                // In memory that ends where the text ends, so that a read past it shows.
                const std::string ending = before + sweep.written;
                const std::vector<char> exact(ending.begin(), ending.end());
                EXPECT_TRUE(platform::ContainsIgnoringCase(
                    std::string_view(exact.data(), exact.size()), sweep.name, way))
                    << sweep.name << " ending the text at " << at << ", way "
                    << static_cast<int>(way);
            }
        }
    }
}

} // namespace

// Each race checkbox of a main dialog alone, both ways: a stored value with one bit shows
// exactly its box, and one box ticked alone is stored as exactly its bit, in the set of the
// race mode in use.
#include "edition_under_test.h"

namespace qmtest {
namespace {

TEST_F(MainDlgTest, EachStoredRaceBitShowsExactlyItsOwnCheckbox) {
    for (const std::string mode : {"0", "1"}) {
        for (const CheckboxBit& race : kRaces) {
            SCOPED_TRACE(testing::Message() << "bit " << race.bit << ", type " << mode);
            const std::string set = OnlyBit(race.bit);
            expectOnlyChecked({"type=" + mode, "rrace=" + set, "srace=" + set}, kRaces,
                              race.checkbox);
        }
    }
}

TEST_F(MainDlgTest, EachRaceCheckboxTickedAloneIsStoredAsExactlyItsBit) {
    const struct {
        const char* type;
        const char* ticked; // the set of that race mode
        const char* other;
    } modes[] = {{"0", "rrace", "srace"}, {"1", "srace", "rrace"}};
    for (const auto& mode : modes) {
        for (const CheckboxBit& race : kRaces) {
            SCOPED_TRACE(testing::Message()
                         << "checkbox " << race.checkbox << ", type " << mode.type);
            tickAndConfirm({std::string("type=") + mode.type, "rrace=0", "srace=0"}, race.checkbox);
            EXPECT_EQ(scripts(mode.ticked), OnlyBit(race.bit));
            EXPECT_EQ(scripts(mode.other), "0");
        }
    }
}

} // namespace
} // namespace qmtest

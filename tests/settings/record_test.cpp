// The settings record and its accessors.
#include "settings_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using qmtest::Snapshot;
using qmtest::Take;

TEST(SettingsRecord, TheProcessRecordStartsAllZero) {
    // No test in this program touches theSettings.
    EXPECT_EQ(Take(theSettings), Snapshot{});
    EXPECT_EQ(Take(CMissionSettings{}), Snapshot{});
}

TEST(SettingsRecord, RaceAccessorsUseTheMixedSetExactlyWhenTheLow8BitsOfTypeAreSet) {
    struct Case {
        std::int32_t type;
        int set; // the race set the accessors must use
    };
    const Case cases[] = {{0, 0},   {1, 1},    {2, 1},
                          {255, 1}, {256, 0},  {257, 1},
                          {-1, 1},  {-256, 0}, {std::numeric_limits<std::int32_t>::min(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CMissionSettings r;
        r.SetType(0);
        r.SetRace(0);
        r.SetType(1);
        r.SetRace(1);
        r.SetType(c.type);
        EXPECT_EQ(r.GetType(), static_cast<std::uint8_t>(c.type));
        EXPECT_EQ(r.GetRaces(), c.set == 0 ? 1 : 2);
        EXPECT_EQ(r.IsRaceSet(0), c.set == 0);
        EXPECT_EQ(r.IsRaceSet(1), c.set == 1);

        r.SetRace(17);
        Snapshot expected = Take(r);
        expected.races = {1, 2};
        expected.races[static_cast<std::size_t>(c.set)] |= 131072;
        EXPECT_EQ(Take(r), expected);

        r.ClearRaces();
        expected.races[static_cast<std::size_t>(c.set)] = 0;
        EXPECT_EQ(Take(r), expected);
        EXPECT_EQ(r.GetRaces(), 0);
    }
}

TEST(SettingsRecord, BitSetsHoldAll32Bits) {
    CMissionSettings r;
    r.SetHull(31);
    r.SetHull(3);
    r.SetEnhHull(29);
    r.SetEnhRole(25);
    r.SetRace(31);
    Snapshot expected;
    expected.hull = std::numeric_limits<std::int32_t>::min() | 8;
    expected.enhHull = 1 << 29;
    expected.enhRoles = 1 << 25;
    expected.races[0] = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(Take(r), expected);

    r.ClearHulls();
    r.ClearEnhHulls();
    r.ClearEnhRoles();
    expected.hull = expected.enhHull = expected.enhRoles = 0;
    EXPECT_EQ(Take(r), expected);
}

TEST(SettingsRecord, OddsKeepTheirLow8BitsAsSignedValues) {
    CMissionSettings r;
    r.SetHullOdds(0, 200);
    r.SetHullOdds(10, 100);
    r.SetHullOdds(11, -1);
    r.SetEnhHullOdds(19, 300);
    r.SetEnhHullOdds(0, 128);
    EXPECT_EQ(r.GetHullOdds(0), -56);
    EXPECT_EQ(r.GetHullOdds(10), 100);
    EXPECT_EQ(r.GetHullOdds(11), -1);
    EXPECT_EQ(r.GetEnhHullOdds(19), 44);
    EXPECT_EQ(r.GetEnhHullOdds(0), -128);
}

TEST(SettingsRecord, EachModSupportFlagSetsAndClearsOnlyItsOwnBit) {
    using Setter = void (CMissionSettings::*)(bool);
    const Setter setters[] = {
        &CMissionSettings::SetX1OddsBoost, &CMissionSettings::SetFighterLoadouts,
        &CMissionSettings::SetEnhancedShiplist, &CMissionSettings::SetForceEraCreated};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        CMissionSettings r;
        (r.*setters[i])(true);
        (r.*setters[i])(true);
        Snapshot expected;
        expected.flags[i] = true;
        EXPECT_EQ(Take(r), expected);

        for (const Setter set : setters) {
            (r.*set)(true);
        }
        (r.*setters[i])(false);
        expected.flags = {true, true, true, true};
        expected.flags[i] = false;
        EXPECT_EQ(Take(r), expected);
    }
}

} // namespace

// What the window and the command line both decide: the values Reset Defaults stores in each
// edition's record, and which changes the window's controls take.
#include "editing/control_rules.h"
#include "editing/eaw/rules.h"
#include "editing/op/rules.h"
#include "editing/reset_defaults.h"
#include "editions/eaw.h"
#include "editions/op.h"
#include "settings/mission_settings.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A record of `edition` holding values no reset would leave: every odds 99, every hull and
// race bit of both modes set, the multiplier 2.9, the mixed mode.
CMissionSettings Unusual(const edition::Edition& edition) {
    CMissionSettings record{edition};
    record.SetMultiplier(2.9f);
    record.SetUIType(0);
    for (int type : {0, 1}) {
        record.SetType(type);
        for (int bit = 0; bit < 32; ++bit) {
            record.SetRace(bit);
        }
    }
    for (int bit = 0; bit < 32; ++bit) {
        record.SetHull(bit);
        record.SetEnhHull(bit);
    }
    for (int index = 0; index < 12; ++index) {
        record.SetHullOdds(index, 99);
    }
    record.SetEnhHullOdds(3, 42);
    record.SetEra(1);
    record.SetX1EraSettings(3);
    record.SetX1OddsBoost(true);
    record.SetFighterLoadouts(true);
    record.SetEnhancedShiplist(true);
    record.SetForceEraCreated(true);
    return record;
}

struct ResetCase {
    const char* name;
    const edition::Edition& (*edition)();
    const editing::EditionRules& (*rules)();
    std::int32_t era;
    std::int32_t lateYears; // left as it was (3) where the edition has no such setting
    // The options, as Reset Defaults leaves them: those the edition's window has no checkbox
    // for stay on.
    bool x1OddsBoost;
    bool fighterLoadouts;
};

class ResetDefaultsTest : public testing::TestWithParam<ResetCase> {};

TEST_P(ResetDefaultsTest, StoresTheDefaultsAndLeavesWhatItDoesNotOwn) {
    const ResetCase& c = GetParam();
    CMissionSettings record = Unusual(c.edition());
    editing::ResetDefaults(record, c.rules().resets);
    EXPECT_EQ(record.GetMultiplier(), 1.7f);
    EXPECT_EQ(record.GetUIType(), 2);
    EXPECT_EQ(record.GetTypeWord(), 0);
    EXPECT_EQ(record.GetRaces(), 255); // the eight empires, in the Single set
    record.SetType(1);
    EXPECT_EQ(record.GetRaces(), -1) << "the Mixed set stays";
    for (int bit = 0; bit < 32; ++bit) {
        EXPECT_EQ(record.IsHullSet(bit), bit >= 3 && bit <= 12) << bit; // Frigate to Battleship
    }
    for (int index = 0; index < 11; ++index) {
        const int expected[] = {80, 70, 50, 65, 60, 45, 55, 20, 30, 10, 10};
        EXPECT_EQ(record.GetHullOdds(index), expected[index]) << index;
    }
    EXPECT_EQ(record.GetHullOdds(11), 99) << "index 11 belongs to no class";
    EXPECT_EQ(record.GetEra(), c.era);
    EXPECT_EQ(record.GetX1EraSettings(), c.lateYears);
    EXPECT_EQ(record.GetX1OddsBoost(), c.x1OddsBoost);
    EXPECT_EQ(record.GetFighterLoadouts(), c.fighterLoadouts);
    EXPECT_FALSE(record.GetEnhancedShiplist());
    EXPECT_FALSE(record.GetForceEraCreated());
    EXPECT_EQ(record.GetEnhHullOdds(3), 42) << "the enhanced shiplist keeps its own";
    EXPECT_TRUE(record.IsEnhHullSet(31));
}

INSTANTIATE_TEST_SUITE_P(
    Editions, ResetDefaultsTest,
    testing::Values(
        // OP: the era "Use Game's", the late years Generate; X1 Odds Boost and Fighter
        // Loadouts on, Enhanced Shiplist and Force Era Created off.
        ResetCase{"Op", &edition::OpEdition, &editing::op::Rules, 4, 1, true, true},
        // EAW: the era Late; Enhanced Shiplist and Force Era Created off, the two options it
        // has no checkbox for as they were.
        ResetCase{"Eaw", &edition::EawEdition, &editing::eaw::Rules, 2, 3, true, true}),
    qmtest::CaseName<ResetCase>);

// A record after Reset Defaults, which every control takes.
CMissionSettings AfterReset(const edition::Edition& edition, const editing::EditionRules& rules) {
    CMissionSettings record{edition};
    editing::ResetDefaults(record, rules.resets);
    return record;
}

std::vector<std::string> Refusals(const editing::EditionRules& rules,
                                  const CMissionSettings& before, const CMissionSettings& after) {
    std::vector<std::string> refusals;
    editing::CheckChanges(rules, before, after, refusals);
    return refusals;
}

TEST(ControlRules, AChangeEveryControlTakesIsNoRefusal) {
    const CMissionSettings before = AfterReset(edition::OpEdition(), editing::op::Rules());
    CMissionSettings after = before;
    after.SetHullOdds(0, 12); // the Frigate is ticked
    after.SetMultiplier(2.0f);
    EXPECT_TRUE(Refusals(editing::op::Rules(), before, after).empty());
}

TEST(ControlRules, EachChangeNoControlTakesIsRefusedOnce) {
    const CMissionSettings before = AfterReset(edition::OpEdition(), editing::op::Rules());
    struct Case {
        const char* name;
        void (*change)(CMissionSettings&);
        const char* refusal;
    };
    const Case cases[] = {
        {"an unticked class's odds",
         [](CMissionSettings& r) {
             r.ClearHulls();
             r.SetHull(4); // the Destroyer alone: the Frigate (odds 0) unticked
             r.SetHullOdds(0, 12);
         },
         "the odds of Frigate cannot change while it is not in hull"},
        {"the monster's odds in Single", [](CMissionSettings& r) { r.SetHullOdds(10, 50); },
         "the monster's odds change only in the Mixed mode with the Monster among its races "
         "(type=Mixed, srace)"},
        {"no race in the mode in use", [](CMissionSettings& r) { r.ClearRaces(); },
         "You must select at least one race to continue. (rrace)"},
        {"the enhanced classes with the option off", [](CMissionSettings& r) { r.SetEnhHull(9); },
         "EnhHull: the enhanced shiplist settings change only while the Enhanced Shiplist "
         "option is on (ModSupport)"},
        {"the hull classes with the option on",
         [](CMissionSettings& r) {
             r.SetEnhancedShiplist(true);
             r.ClearHulls();
         },
         "hull: the hull classes cannot change while the Enhanced Shiplist option is on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMissionSettings after = before;
        c.change(after);
        EXPECT_EQ(Refusals(editing::op::Rules(), before, after),
                  std::vector<std::string>{c.refusal});
    }
}

// The EAW window has no enhanced shiplist option: its hull table is always in use.
TEST(ControlRules, TheEawHullTableIsInUseWhateverTheOptionSays) {
    const CMissionSettings before = AfterReset(edition::EawEdition(), editing::eaw::Rules());
    CMissionSettings after = before;
    after.SetEnhancedShiplist(true);
    after.ClearHulls();
    after.SetHull(3);
    EXPECT_TRUE(Refusals(editing::eaw::Rules(), before, after).empty());
    EXPECT_FALSE(Refusals(editing::op::Rules(), before, after).empty());
}

} // namespace

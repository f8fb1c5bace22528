/*
 * Supplies the edition's rules as one object: its reset values, a test on the main hull table and
 * a check of an edit. The check compares the settings before and after in two passes, first each
 * save key against the option, then each hull class's odds against its tick. Each breach appends
 * one sentence to the caller's list, and neither record is changed.
 */
#include "editing/op/rules.h"

#include "editing/op/resets.h"
#include "editions/op_enhanced_shiplist.h"

namespace editing::op {
namespace {

using edition::Field;

// Covers the four odds that one packed key carries: `first` 8 compares indexes 8 to 11.
bool OddsDiffer(const CMissionSettings& before, const CMissionSettings& after, int first) {
    for (int index = first; index < first + 4; ++index) {
        if (before.GetEnhHullOdds(index) != after.GetEnhHullOdds(index)) {
            return true;
        }
    }
    return false;
}

// Whether the value of an enhanced shiplist key differs, as its dialog shows it.
bool KeyDiffers(Field field, const CMissionSettings& before, const CMissionSettings& after) {
    switch (field) {
    case Field::EnhancedHulls:
        // Only bits that belong to a listed class are compared, so a difference in bit 12 alone
        // counts as no change.
        for (const edition::op::EnhancedHullClass& hull : edition::op::kEnhancedHullClasses) {
            if (before.IsEnhHullSet(hull.bit) != after.IsEnhHullSet(hull.bit)) {
                return true;
            }
        }
        return false;
    case Field::EnhancedRoles:
        for (const edition::op::ShipRole& role : edition::op::kShipRoles) {
            if (before.IsEnhRoleSet(role.bit) != after.IsEnhRoleSet(role.bit)) {
                return true;
            }
        }
        return false;
    case Field::ProductionAvailability:
        return before.GetEnhProductionAvailability() != after.GetEnhProductionAvailability();
    case Field::EnhancedOddsA:
        return OddsDiffer(before, after, 0);
    case Field::EnhancedOddsB:
        return OddsDiffer(before, after, 4);
    case Field::EnhancedOddsC:
        return OddsDiffer(before, after, 8);
    case Field::EnhancedOddsD:
        return OddsDiffer(before, after, 12);
    case Field::EnhancedOddsE:
        return OddsDiffer(before, after, 16);
    default:
        return false;
    }
}

bool HullTableWithoutEnhancedShiplist(const CMissionSettings& settings) {
    return !settings.GetEnhancedShiplist();
}

void CheckEnhancedRules(const CMissionSettings& before, const CMissionSettings& after,
                        std::vector<std::string>& refusals) {
    for (const edition::KeyWrite& key : edition::op::kEnhancedSaveKeys) {
        // The option is read from `after`, so one edit may switch it on and change these settings
        // together. A key is refused once, however many of its four odds differ.
        if (!after.GetEnhancedShiplist() && KeyDiffers(key.field, before, after)) {
            refusals.push_back(std::string(key.key) +
                               ": the enhanced shiplist settings change only while the Enhanced "
                               "Shiplist option is on (ModSupport)");
        }
    }
    for (const edition::op::EnhancedHullClass& hull : edition::op::kEnhancedHullClasses) {
        // The tick also comes from `after`: ticking a class and setting its odds can go in one
        // edit.
        if (before.GetEnhHullOdds(hull.oddsIndex) != after.GetEnhHullOdds(hull.oddsIndex) &&
            !HullOddsAvailable(after.IsEnhHullSet(hull.bit), true)) {
            refusals.push_back(std::string("the odds of ") + hull.name +
                               " cannot change while it is not in EnhHull");
        }
    }
}

} // namespace

const EditionRules& Rules() {
    // Built on the first call; every caller gets a reference to the same object.
    static const EditionRules rules = {kResets, &HullTableWithoutEnhancedShiplist,
                                       &CheckEnhancedRules};
    return rules;
}

} // namespace editing::op

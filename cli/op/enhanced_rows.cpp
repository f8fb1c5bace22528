/*
 * Translates the enhanced shiplist's settings between CMissionSettings and the text of the command
 * line. The show functions read the settings into a Shown; the set functions turn the text into
 * bits, an index or numbers first and store them only when all of it was accepted, so a refusal
 * returns false with the settings as they were. Hull classes and roles share one pair of templates
 * and differ in their table and in the member functions handed over as lambdas.
 */
#include "cli/op/enhanced_rows.h"

#include "cli/value_text.h"
#include "editions/op_enhanced_shiplist.h"

#include <optional>

namespace cli::op {
namespace {

// The enhanced shiplist's hull classes and ship roles by their names, in the order of their
// bits.
using edition::op::kEnhancedHullClasses;
using edition::op::kShipRoles;

// The production list's texts, by index.
const std::vector<std::string> kAvailability = {
    "Conjectural Ships and...", "Unique Ships and...", "Rare Ships and...",
    "Common Ships and...",      "Most produced ships",
};

// Keeps the order of the rows, so that an index into the names is also an index into the rows;
// SetLabels depends on this to get from a name to its bit.
template <class Rows> std::vector<std::string> Labels(const Rows& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) {
        names.emplace_back(row.name);
    }
    return names;
}

// The labels of the rows whose bit the set holds, as the dialog ticks their boxes.
template <class Rows, class IsSet> Shown TickedLabels(const Rows& rows, IsSet isSet) {
    // Starts with no items, so an empty set shows as an empty list of names.
    Shown shown{Shown::Kind::Names, {}};
    for (const auto& row : rows) {
        if (isSet(row.bit)) {
            shown.items.emplace_back(row.name);
        }
    }
    return shown;
}

// The set becomes the bits of the rows named in `text`, as OK rebuilds it from its boxes.
template <class Rows, class Clear, class Add>
bool SetLabels(const Rows& rows, std::string_view text, std::string_view what, std::string& reason,
               Clear clear, Add add) {
    const std::vector<std::string> names = Labels(rows);
    // The bits wait here until every item has been matched: with a wrong third name, the first two
    // must not have changed the settings already.
    std::vector<int> bits;
    for (std::string_view item : ListItems(text)) {
        const std::optional<std::size_t> index = NameIndex(names, item, what, reason);
        if (!index) {
            return false;
        }
        bits.push_back(rows[*index].bit);
    }
    // The list replaces the set instead of adding to it, so the old bits go first. If the text
    // yields no items, the set ends up empty.
    clear();
    for (int bit : bits) {
        add(bit);
    }
    return true;
}

} // namespace

std::vector<std::string> EnhancedHullNames(const edition::Edition& /*edition*/) {
    return Labels(kEnhancedHullClasses);
}

Shown ShowEnhancedHulls(const CMissionSettings& settings) {
    return TickedLabels(kEnhancedHullClasses, [&](int bit) { return settings.IsEnhHullSet(bit); });
}

bool SetEnhancedHulls(CMissionSettings& settings, std::string_view text, std::string& reason) {
    return SetLabels(
        kEnhancedHullClasses, text, "enhanced hull class", reason,
        [&] { settings.ClearEnhHulls(); }, [&](int bit) { settings.SetEnhHull(bit); });
}

std::vector<std::string> RoleNames(const edition::Edition& /*edition*/) {
    return Labels(kShipRoles);
}

Shown ShowRoles(const CMissionSettings& settings) {
    return TickedLabels(kShipRoles, [&](int bit) { return settings.IsEnhRoleSet(bit); });
}

bool SetRoles(CMissionSettings& settings, std::string_view text, std::string& reason) {
    return SetLabels(
        kShipRoles, text, "ship role", reason, [&] { settings.ClearEnhRoles(); },
        [&](int bit) { settings.SetEnhRole(bit); });
}

std::vector<std::string> AvailabilityNames(const edition::Edition& /*edition*/) {
    return kAvailability;
}

// A stored level the list does not hold selects nothing: it shows as an empty name.
Shown ShowAvailability(const CMissionSettings& settings) {
    // The level is signed, so it is tested against 0 before the cast to an index. With five texts,
    // levels 0 to 4 have a name.
    const std::int32_t level = settings.GetEnhProductionAvailability();
    return {Shown::Kind::Name,
            {level >= 0 && static_cast<std::size_t>(level) < kAvailability.size()
                 ? kAvailability[static_cast<std::size_t>(level)]
                 : ""}};
}

bool SetAvailability(CMissionSettings& settings, std::string_view text, std::string& reason) {
    const std::optional<std::size_t> index =
        NameIndex(kAvailability, text, "production availability", reason);
    // The position in kAvailability is the level stored, 2 for "Rare Ships and...", so changing
    // the order of that list would change what stored levels mean.
    if (index) {
        settings.SetEnhProductionAvailability(static_cast<std::int32_t>(*index));
    }
    return index.has_value();
}

// Shows four odds in the order of their indexes: with First at 8, those of 8, 9, 10 and 11.
template <int First> Shown ShowEnhancedOdds(const CMissionSettings& settings) {
    Shown shown{Shown::Kind::Numbers, {}};
    for (int i = First; i < First + 4; ++i) {
        shown.items.push_back(std::to_string(settings.GetEnhHullOdds(i)));
    }
    return shown;
}

template <int First>
bool SetEnhancedOdds(CMissionSettings& settings, std::string_view text, std::string& reason) {
    // Four numbers are asked for at once, since one key carries four odds; a refused list changes
    // none of them.
    const auto odds = PercentList(text, 4, reason);
    if (odds) {
        for (int i = 0; i < 4; ++i) {
            // Position in the list plus First gives the index: with First at 12, the third number
            // goes to 14.
            settings.SetEnhHullOdds(First + i, (*odds)[static_cast<std::size_t>(i)]);
        }
    }
    return odds.has_value();
}

// The template bodies are in this source file, while the table in the header takes their
// addresses. Each First used there therefore needs its pair instantiated here, or the program
// would not link.
template Shown ShowEnhancedOdds<0>(const CMissionSettings&);
template Shown ShowEnhancedOdds<4>(const CMissionSettings&);
template Shown ShowEnhancedOdds<8>(const CMissionSettings&);
template Shown ShowEnhancedOdds<12>(const CMissionSettings&);
template Shown ShowEnhancedOdds<16>(const CMissionSettings&);
template bool SetEnhancedOdds<0>(CMissionSettings&, std::string_view, std::string&);
template bool SetEnhancedOdds<4>(CMissionSettings&, std::string_view, std::string&);
template bool SetEnhancedOdds<8>(CMissionSettings&, std::string_view, std::string&);
template bool SetEnhancedOdds<12>(CMissionSettings&, std::string_view, std::string&);
template bool SetEnhancedOdds<16>(CMissionSettings&, std::string_view, std::string&);

} // namespace cli::op

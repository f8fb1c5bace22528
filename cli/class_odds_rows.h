// The odds of each hull class as a setting of its own, named by the class as the window names
// it beside its odds field ("odds.Frigate"): the same odds the packed keys carry four to a
// key, one class at a time, so that a change touches only that class's byte of its key. The
// classes and their odds indexes come from the edition's tables; a change goes through the
// window's rules (editing::CheckChanges) as every other does.
#pragma once

#include "cli/setting_rows.h"
#include "cli/value_text.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace cli {

// The odds at `Index`, read by `Get` (a member of the record, as GetHullOdds).
template <int Index, auto Get> Shown ShowOddsAt(const CMissionSettings& settings) {
    return {Shown::Kind::Number, {std::to_string((settings.*Get)(Index))}};
}

// The odds at `Index` as an odds field takes them, stored by `Set` (as SetHullOdds).
template <int Index, auto Set>
bool SetOddsAt(CMissionSettings& settings, std::string_view text, std::string& reason) {
    const std::optional<int> odds = Percent(text, reason);
    if (odds) {
        (settings.*Set)(Index, *odds);
    }
    return odds.has_value();
}

// A row of `group` for each class of `Classes` (a table of classes, each with its name and its
// odds index), in the table's order.
template <const auto& Classes, auto Get, auto Set, std::size_t... I>
constexpr std::array<SettingRow, sizeof...(I)> OddsRowsOf(const char* group, const char* about,
                                                          bool enhanced,
                                                          std::index_sequence<I...> /*classes*/) {
    return {{SettingRow{Classes[I].name, about, nullptr, &ShowOddsAt<Classes[I].oddsIndex, Get>,
                        &SetOddsAt<Classes[I].oddsIndex, Set>, enhanced, group}...}};
}

template <const auto& Classes, auto Get, auto Set>
constexpr auto ClassOddsRows(const char* group, const char* about, bool enhanced) {
    return OddsRowsOf<Classes, Get, Set>(group, about, enhanced,
                                         std::make_index_sequence<Classes.size()>());
}

} // namespace cli

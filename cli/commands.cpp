/*
 * Shows and changes the settings record by walking the edition's table of rows, so a setting is
 * printed, compared and set through its own row's functions. The text and JSON forms read the same
 * shown items and differ in how they join them. A request is applied to the caller's record in
 * place, and the refusals gathered on the way decide whether the result may be kept.
 */
#include "cli/commands.h"

#include "cli/json_text.h"
#include "cli/setting_rows.h"
#include "cli/value_text.h"
#include "editing/control_rules.h"
#include "editing/reset_defaults.h"

#include <cstdio>

namespace cli {
namespace {

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += (i > 0 ? "," : "") + items[i];
    }
    return text;
}

std::string JsonValue(const Shown& shown) {
    const bool numbers = shown.kind == Shown::Kind::Number || shown.kind == Shown::Kind::Numbers;
    std::string items;
    for (std::size_t i = 0; i < shown.items.size(); ++i) {
        items += (i > 0 ? ", " : "") + (numbers ? shown.items[i] : JsonString(shown.items[i]));
    }
    // The kind decides the brackets, not the count: Numbers holding only 5 gives [5], while Number
    // gives 5.
    const bool list = shown.kind == Shown::Kind::Numbers || shown.kind == Shown::Kind::Names;
    return list ? "[" + items + "]" : items;
}

} // namespace

bool EnhancedKeysDiffer(const CommandLineEdition& edition, const CMissionSettings& before,
                        const CMissionSettings& after) {
    for (const SettingRow& row : edition.rows) {
        // Compares what the rows print, so a difference that does not show in a row's items is not
        // counted.
        if (row.enhanced && row.show(before).items != row.show(after).items) {
            return true;
        }
    }
    return false;
}

std::string ShowText(const CommandLineEdition& edition, const CMissionSettings& settings) {
    std::string text;
    for (const SettingRow& row : edition.rows) {
        text += SettingName(row) + "=" + Joined(row.show(settings).items) + "\n";
    }
    return text;
}

// A group's members as one object under the group's name: {"odds": {"Frigate": 80, ...}}.
std::string ShowJson(const CommandLineEdition& edition, const CMissionSettings& settings) {
    std::string text = "{";
    const std::span<const SettingRow> rows = edition.rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const char* group = rows[i].group;
        // Only the row just before is looked at, so a group's rows must stand together in the
        // table; split, the group's name would appear twice in the object.
        const bool opensGroup = group != nullptr && (i == 0 || !InSameGroup(rows[i - 1], rows[i]));
        const bool inGroup = group != nullptr && !opensGroup;
        text += inGroup ? ",\n    " : std::string(i > 0 ? "," : "") + "\n  ";
        if (opensGroup) {
            text += JsonString(group) + ": {\n    ";
        }
        text += JsonString(rows[i].key) + ": " + JsonValue(rows[i].show(settings));
        // The group closes at its last row, which is the table's end or the row before one outside
        // the group.
        if (group != nullptr && (i + 1 == rows.size() || !InSameGroup(rows[i], rows[i + 1]))) {
            text += "\n  }";
        }
    }
    return text + "\n}\n";
}

bool ApplyRequest(const CommandLineEdition& edition, const Request& request,
                  CMissionSettings& settings, std::vector<std::string>& refusals) {
    if (request.reset) {
        editing::ResetDefaults(settings, edition.rules.resets);
    }
    // Copied after the reset, so that the rules compare against the reset record and see only the
    // named changes.
    const CMissionSettings before = settings;
    for (const SettingChange& change : request.changes) {
        const SettingRow* row = FindSetting(edition.rows, change.key);
        std::string reason;
        // Every kind of value is read without the blanks around it.
        if (row != nullptr && !row->set(settings, Trimmed(change.value), reason)) {
            // The loop goes on after a refusal, so one run reports each value that was refused.
            refusals.push_back(SettingName(*row) + ": " + reason);
        }
    }
    // The rules judge the whole record, so they wait until no value was refused. `refusals` must
    // come in empty, or its old lines would skip this check and make the result false.
    if (refusals.empty()) {
        editing::CheckChanges(edition.rules, before, settings, refusals);
    }
    return refusals.empty();
}

} // namespace cli

#include "cli/options.h"

#include "cli/command_line_edition.h"
#include "cli/setting_rows.h"

namespace cli {
namespace {

constexpr Option kOptions[] = {
    {OptionId::Show, "show", nullptr, "Print every setting with its value, one a line."},
    {OptionId::Json, "json", nullptr,
#ifdef _WIN32
     "With --show: print the settings as one JSON object."},
#else
     "With --show: print the settings as one JSON object; with --list-prefixes: the prefixes "
     "as one JSON array."},
#endif
    {OptionId::Set, "set", "NAME=VALUE",
     "Change a setting; repeat it for several. All are checked first, then saved together."},
    {OptionId::Reset, "reset", nullptr,
     "Save the default settings, as Reset Defaults and then OK do (before any --set)."},
#ifndef _WIN32
    // On Windows the system's registry names the game: there is no Wine prefix to find.
    {OptionId::ListPrefixes, "list-prefixes", nullptr,
     "Print every Wine prefix that holds the game, one a line, in columns separated by tabs: "
     "its folder, where it was found, the name its launcher gives the game, \"remembered\" "
     "for the one chosen last, and when its scripts.ini last changed, in local time "
     "(2026-12-30 14:05, or empty when that cannot be told); tabs, line ends and backslashes "
     "in a column are written as C escapes. With --json: one JSON array of them, the time in "
     "ISO 8601 (2026-12-30T14:05:07+01:00) or null."},
    {OptionId::Prefix, "prefix", "DIR",
     "Use the Wine prefix DIR for this run, instead of WINEPREFIX and the search."},
    {OptionId::Game, "game", "DIR",
     "Use the game installed in DIR, the folder that holds Assets/Scripts/scripts.ini, for "
     "this run: for a copy no registry names, no Wine prefix is needed."},
#endif
    {OptionId::Help, "help", nullptr, "Print this help and exit.", 'h'},
    {OptionId::Version, "version", nullptr, "Print the version and exit."},
};

constexpr const char* kDescription[] = {
    "Without arguments the program opens its window. With them it reads and changes the same "
    "settings without a window (no display is needed): the mission script's values in the "
    "game's scripts.ini (section Mul_Vantora) and the AI level in sfc.ini (section UI), "
    "named by their keys there; the odds of each hull class also by the class's name, as "
    "the window shows it beside its odds (odds.Frigate).",
    "Values are given as the window shows them: the multiplier as its number, from 0.5 to 3 in "
    "steps of 0.01; odds in percent, from 0 to 100; races, hull classes, eras and options by "
    "name, lists separated by commas. Spaces and tabs around a value or an item are not part "
    "of it; names, of settings too, match without regard to case, spaces and punctuation, "
    "and a value's name also by a beginning only one name has. A value the window could not "
    "store is refused with the reason, and nothing is saved: a race mode with no race, the "
    "odds of a hull class that is not in use, the monster's odds unless the monster is "
    "chosen in the Mixed mode.",
#ifdef _WIN32
    "The game is found as the window finds it, by its entry in the registry. There is no "
    "--prefix, --game or --list-prefixes here: those choose among the Wine prefixes of Linux.",
#else
    "The game is found as the window finds it: in WINEPREFIX when that is set, otherwise in the "
    "Wine prefixes of Wine, Steam, Lutris, Heroic, Bottles, CrossOver, PlayOnLinux and the other "
    "launchers the README names. Among several, the one "
    "chosen last in the window is used; --prefix chooses another.",
#endif
};

constexpr ExitStatus kExitStatuses[] = {
    {0, "success"},
    {1, "a value was refused, or the game or its files could not be read or written"},
    {2, "the command line was wrong (an unknown option or setting, a missing argument)"},
};

// `text` in lines of at most kHelpWidth columns, the first begun with `first`, the others
// with `indent`.
std::string Wrapped(std::string_view text, std::string_view indent, std::string_view first) {
    std::string out;
    std::string line(first);
    std::size_t begun = first.size();
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        if (line.size() > begun && line.size() + 1 + word.size() > kHelpWidth) {
            out += line + "\n";
            line = indent;
            begun = indent.size();
        }
        line += (line.size() > begun ? " " : "") + std::string(word);
    }
    return out + line + "\n";
}

std::string Wrapped(std::string_view text, std::string_view indent) {
    return Wrapped(text, indent, indent);
}

std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += (i > 0 ? ", " : "") + names[i];
    }
    return text;
}

} // namespace

std::vector<SettingEntry> SettingEntries(const CommandLineEdition& edition) {
    std::vector<SettingEntry> entries;
    const std::span<const SettingRow> rows = edition.rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SettingRow& row = rows[i];
        if (row.group == nullptr) {
            std::string about = row.about;
            if (row.names != nullptr) {
                about += "; names: " + Listed(row.names(edition.edition));
            }
            entries.push_back({row.key, "", about});
            continue;
        }
        std::vector<std::string> members = {row.key};
        while (i + 1 < rows.size() && InSameGroup(row, rows[i + 1])) {
            members.emplace_back(rows[++i].key);
        }
        entries.push_back({std::string(row.group) + ".", "CLASS",
                           std::string(row.about) + "; CLASS: " + Listed(members)});
    }
    return entries;
}

std::span<const Option> Options() {
    return kOptions;
}

std::span<const char* const> DescriptionParagraphs() {
    return kDescription;
}

std::span<const ExitStatus> ExitStatuses() {
    return kExitStatuses;
}

std::string HelpText(std::string_view program, const CommandLineEdition& edition) {
    std::string text = "Usage: " + std::string(program) + " [OPTION]...\n";
    std::string summary = kSummary;
    summary.front() = static_cast<char>(summary.front() - 'a' + 'A');
    text += Wrapped(summary + ".", "");
    for (const char* paragraph : DescriptionParagraphs()) {
        text += "\n" + Wrapped(paragraph, "");
    }
    text += "\nOptions:\n";
    for (const Option& option : Options()) {
        std::string left = option.shortName != 0 ? std::string("  -") + option.shortName + ", --"
                                                 : std::string("  --");
        left += option.name;
        if (option.argument != nullptr) {
            left += " " + std::string(option.argument);
        }
        text += left + "\n" + Wrapped(option.help, "      ");
    }
    text += "\nSettings (NAME):\n";
    for (const SettingEntry& entry : SettingEntries(edition)) {
        text += "  " + entry.name + entry.placeholder + "\n" + Wrapped(entry.about, "      ");
    }
    text += "\nExit status:\n";
    for (const ExitStatus& status : ExitStatuses()) {
        text += Wrapped(status.meaning, "     ", "  " + std::to_string(status.code) + "  ");
    }
    return text;
}

} // namespace cli

// The command line's one table: its options, what each does, and the words around them.
// The --help text, the manual page and the bash completion are all made from it, so that
// none of them can say something the others do not.
#pragma once

#include "editions/edition.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class OptionId { Help, Version, ListPrefixes, Prefix, Game, Show, Json, Set, Reset };

struct Option {
    OptionId id;
    const char* name;     // without its dashes
    const char* argument; // the argument's name, or nullptr when it takes none
    const char* help;     // one sentence
    char shortName = 0;   // its one letter after a single dash, as GNU's -h; 0: none
};

std::span<const Option> Options();

// The program in a line, as the manual page's NAME gives it.
inline constexpr char kSummary[] =
    "read and change the settings of the Vantora mission script of Starfleet Command";

// What the program does, a paragraph each, before the options.
std::span<const char* const> DescriptionParagraphs();

// The exit statuses and what each means.
struct ExitStatus {
    int code;
    const char* meaning;
};
std::span<const ExitStatus> ExitStatuses();

struct SettingRow;
struct CommandLineEdition;

// A setting as the help and the manual page list it: a group's members (the odds of each
// class) as one entry, its name ending in a placeholder for the member's ("odds.CLASS").
struct SettingEntry {
    std::string name;        // "multiplier"; "odds." for a group
    std::string placeholder; // "" ; "CLASS" for a group
    std::string about;       // what it holds, with the names its value or its members may have
};
std::vector<SettingEntry> SettingEntries(const CommandLineEdition& edition);

// The columns a line of the help keeps within, as GNU's and Debian's texts do.
inline constexpr std::size_t kHelpWidth = 79;

// The whole --help text of `program`, with its settings.
std::string HelpText(std::string_view program, const CommandLineEdition& edition);

} // namespace cli

// The command line's one table: its options, what each does, and the words around them.
// The --help text, the manual page and the bash completion are all made from it, so that
// none of them can say something the others do not.
#pragma once

#include "editions/edition.h"

#include <span>
#include <string>
#include <string_view>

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

// What a setting holds, with the names its value may hold: the help's and the manual page's
// line about it.
std::string AboutSetting(const SettingRow& row, const edition::Edition& edition);

// The columns a line of the help keeps within, as GNU's and Debian's texts do.
inline constexpr std::size_t kHelpWidth = 79;

// The whole --help text of `program`, with its settings.
std::string HelpText(std::string_view program, const CommandLineEdition& edition);

} // namespace cli

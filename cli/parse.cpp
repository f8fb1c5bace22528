/*
 * Turns the words of the command line into a Request, or into an error text without one. Parse
 * goes through the words once from left to right: it finds the option, fetches its argument from
 * the same word or the next, and records it. The first mistake ends the run. Which options go
 * together is tested only after the last word, so their order does not matter. Of a setting only
 * the name is checked here; its value is kept as text.
 */
#include "cli/parse.h"

#include "cli/command_line_edition.h"
#include "cli/options.h"
#include "cli/quoted_text.h"
#include "cli/setting_rows.h"
#include "cli/value_text.h"

namespace cli {
namespace {

// The missing request is what marks a failure; the text says why.
Parsed Wrong(std::string error) {
    return {std::nullopt, std::move(error)};
}

// The option `name` stands for: its full name, or the beginning of exactly one. An
// ambiguous beginning is named with the options it begins.
const Option* FindOption(std::string_view name, std::string& error) {
    const Option* found = nullptr;
    std::vector<std::string> begun;
    for (const Option& option : Options()) {
        const std::string_view full = option.name;
        // A full name wins at once, even if it were also the beginning of a longer one.
        if (full == name) {
            return &option;
        }
        // An empty name, as in "--=x", would begin every option, so it is kept out and reported as
        // unknown.
        if (!name.empty() && full.substr(0, name.size()) == name) {
            found = &option;
            begun.push_back("--" + std::string(full));
        }
    }
    // "--vers" begins only "version" and is taken; "--s" begins both "show" and "set" and is
    // refused with the two named.
    if (begun.size() == 1) {
        return found;
    }
    const std::string typed = Shortened("--" + std::string(name));
    error = begun.empty() ? "unknown option '" + typed + "'"
                          : "ambiguous option '" + typed + "': " + OneOf(begun);
    return nullptr;
}

// The option of a single dash and one letter (-h), or nullptr.
const Option* FindShortOption(std::string_view word) {
    for (const Option& option : Options()) {
        // The word must be exactly two characters long, so letters cannot be joined behind one
        // dash.
        if (option.shortName != 0 && word.size() == 2 && word[0] == '-' &&
            word[1] == option.shortName) {
            return &option;
        }
    }
    return nullptr;
}

// NAME=VALUE, with NAME a setting of the table.
bool ReadChange(std::span<const SettingRow> rows, std::string_view text, Request& request,
                std::string& error) {
    // The first equals sign divides the text, so a value may hold others. "era=" passes with an
    // empty value, but "=Late" has no name and is refused.
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        error = "--set needs NAME=VALUE, not '" + Shortened(text) + "'";
        return false;
    }
    const std::string_view key = text.substr(0, equals);
    if (FindSetting(rows, key) == nullptr) {
        error = "unknown setting '" + Shortened(key) + "'";
        return false;
    }
    // Changes are kept in the order given, and a setting named twice is in the list twice.
    request.changes.push_back({std::string(key), std::string(text.substr(equals + 1))});
    return true;
}

} // namespace

Parsed Parse(std::span<const std::string_view> arguments, std::span<const SettingRow> rows) {
    Request request;
    std::string error;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        const Option* option = FindShortOption(word);
        // Stays npos for a short option, which therefore never has an argument within its own
        // word.
        std::size_t equals = std::string_view::npos;
        if (option == nullptr) {
            if (word.substr(0, 2) != "--" || word == "--") {
                return Wrong(word == "--" ? "no arguments are taken after '--'"
                                          : "unexpected argument '" + Shortened(word) + "'");
            }
            // In "--set=era=Late" the sign is at 5, so the name is the 3 characters from 2 on,
            // "set", and the argument is "era=Late".
            equals = word.find('=');
            const std::string_view name = word.substr(
                2, equals == std::string_view::npos ? std::string_view::npos : equals - 2);
            option = FindOption(name, error);
            if (option == nullptr) {
                return Wrong(error);
            }
        }
        std::string_view argument;
        if (option->argument == nullptr) {
            // The sign is tested, not the argument's length, so that "--show=" is refused as well.
            if (equals != std::string_view::npos) {
                return Wrong("option '--" + std::string(option->name) + "' takes no argument");
            }
        } else if (equals != std::string_view::npos) {
            argument = word.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // Steps over the next word so that the loop does not read it as an option. It is taken
            // whatever it looks like: "--prefix --show" names a folder "--show".
            argument = arguments[++i];
        } else {
            return Wrong("option '--" + std::string(option->name) + "' needs " + option->argument);
        }
        switch (option->id) {
        case OptionId::Help:
            request.help = true;
            break;
        case OptionId::Version:
            request.version = true;
            break;
        case OptionId::ListPrefixes:
            request.listPrefixes = true;
            break;
        case OptionId::Prefix:
            // Both "--prefix=" and an empty next word end up here. When the option is repeated,
            // the last folder counts.
            if (argument.empty()) {
                return Wrong("option '--prefix' needs a folder");
            }
            request.prefix = std::string(argument);
            break;
        case OptionId::Game:
            if (argument.empty()) {
                return Wrong("option '--game' needs a folder");
            }
            request.game = std::string(argument);
            break;
        case OptionId::Show:
            request.show = true;
            break;
        case OptionId::Json:
            request.json = true;
            break;
        case OptionId::Set:
            if (!ReadChange(rows, argument, request, error)) {
                return Wrong(error);
            }
            break;
        case OptionId::Reset:
            request.reset = true;
            break;
        }
    }
    // Help and version skip the tests of combinations below, but not the loop above: an unknown
    // option beside --help is still an error.
    if (request.help || request.version) {
        return {request, ""};
    }
    if (request.json && !request.show && !request.listPrefixes) {
        return Wrong("--json goes with --show or --list-prefixes");
    }
    // Listing the prefixes stands alone except for --json, which the test above allows with it.
    if (request.listPrefixes && (request.show || request.reset || !request.changes.empty())) {
        return Wrong("--list-prefixes goes without --show, --set and --reset");
    }
    if (request.game && (request.prefix || request.listPrefixes)) {
        return Wrong("--game goes without --prefix and --list-prefixes");
    }
    return {request, ""};
}

} // namespace cli

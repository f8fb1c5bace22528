// The command line read into what it asks for, as GNU programs read theirs: long options,
// each also as an unambiguous beginning of its name, an argument after "=" or as the next
// word, and -h for --help. Nothing is done here.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct SettingChange {
    std::string key; // as typed: a setting's name, matched as names are (FindSetting)
    std::string value;
};

struct Request {
    bool help = false;
    bool version = false;
    bool listPrefixes = false;
    bool show = false;
    bool json = false;
    bool reset = false;
    std::optional<std::string> prefix;
    std::optional<std::string> game;    // the game's own folder, used without a registry entry
    std::vector<SettingChange> changes; // in the order given
};

struct Parsed {
    std::optional<Request> request; // nothing when the command line is wrong
    std::string error;              // then what is wrong, in a few words
};

struct SettingRow;

// The arguments after the program's name; each setting named must be one of `rows`.
Parsed Parse(std::span<const std::string_view> arguments, std::span<const SettingRow> rows);

} // namespace cli

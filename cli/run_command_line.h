// The program started with arguments: what it prints and the exit code, without a window
// or a display. With no arguments, or with nothing asked beyond the prefix, the program
// opens its window instead.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cli {

struct Printed {
    std::string out; // for the standard output
    std::string err; // for the standard error
};

struct CommandLineEdition;

// `program` is the name the program goes by in what it prints, `edition` the one whose
// settings it edits. Returns the exit code, or nothing when the window is to open (then
// --prefix, if given, is already in force).
std::optional<int> RunCommandLine(std::string_view program, const CommandLineEdition& edition,
                                  std::span<const std::string_view> arguments, Printed& printed);

} // namespace cli

// What the command line says when it cannot go on: the cause in one short line first, then
// the details, then the words the window's message box has for the same failure, with this
// machine's reason for the error the load or save left.
#pragma once

#include "platform/win32.h"

#include <optional>
#include <string>
#include <string_view>

namespace cli {

// The window's message for a failed load or save, with this machine's words for the Win32
// error `code` (its C library's text for the errno value the error stands for) in brackets
// after its first line.
std::string WithReason(std::string message, DWORD code);

// Why no prefix was used, in one line: the Wine prefix named (by --prefix or WINEPREFIX,
// `namedBy`) does not exist or does not hold the game, or, with none named, no Wine prefix
// holds it. `gameName` is the game the program edits.
std::string NotFoundCause(const std::optional<std::string>& namedPrefix, std::string_view namedBy,
                          std::string_view gameName);

// The whole text for a game found nowhere: the cause, then where the program looked
// (`whereSought`, the search's note) unless the prefix named is no folder at all, which the
// cause says in full; then `dialogWords` when there are any.
std::string NotFoundText(const std::optional<std::string>& namedPrefix, std::string_view namedBy,
                         std::string_view gameName, std::string_view whereSought,
                         std::string_view dialogWords = {});

} // namespace cli

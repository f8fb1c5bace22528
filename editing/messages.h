// The texts of the main dialogs' message boxes.
#pragma once

#include "platform/win32.h"

#include <string>
#include <string_view>

namespace editing {

inline constexpr const char* kNoRaceText = "You must select at least one race to continue.";
inline constexpr const char* kNoRaceCaption = "No race selected!";

// "Error reading from scripts.ini; code %d." and "Error saving to scripts.ini; code %d.",
// the code being the last error as a signed decimal. The read error goes on with the
// search note when there is one: where the program looked for the game, once its start
// found the game in no Wine prefix.
std::string ErrorReadingMessage(DWORD code, std::string_view searchNote = {});
std::string ErrorSavingMessage(DWORD code);

} // namespace editing

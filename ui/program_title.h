// The program title: the caption of every message box that has none of its own.
#pragma once

#include <string>
#include <string_view>

namespace ui {

void SetProgramTitle(std::string title);
const std::string& ProgramTitle();

// The title a program gets from its executable: the file name without its folder and
// without its extension (the part from the last dot on). Both slash kinds end a folder.
std::string TitleFromModulePath(std::string_view modulePath);

} // namespace ui

// The program title: the caption of every message box that has none of its own.
#pragma once

#include <string>

namespace ui {

void SetProgramTitle(std::string title);
const std::string& ProgramTitle();

} // namespace ui

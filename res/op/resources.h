// The icons of QuellmarkOP, as the table the program installs at start, and its name on
// the desktop.
#pragma once

#include "res/op/icon_images.h"
#include "res/program_resources.h"

namespace res::op {

inline constexpr const ui::ResourceTable& kResources = ProgramResources<kMainIconImages>::table;

// The program's name on a Linux desktop: its .desktop file, icon and AppStream id.
inline constexpr const char* kDesktopId = "org.quellmark.QuellmarkOP";

} // namespace res::op

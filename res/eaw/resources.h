// The icons of QuellmarkEAW, as the table the program installs at start, and its name on
// the desktop.
#pragma once

#include "ui/resources.h"

namespace res::eaw {

extern const ui::ResourceTable kResources;

// The program's name on a Linux desktop: its .desktop file, icon and AppStream id.
inline constexpr const char* kDesktopId = "org.quellmark.QuellmarkEAW";

} // namespace res::eaw

// The resources of QuellmarkOP besides its dialog templates: the string table and the
// program icon, as the table the program installs at start.
#pragma once

#include "ui/resources.h"

namespace res::op {

extern const ui::ResourceTable kResources;

// The program's name on a Linux desktop: its .desktop file, icon and AppStream id.
inline constexpr const char* kDesktopId = "org.quellmark.QuellmarkOP";

} // namespace res::op

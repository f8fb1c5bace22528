// Resource ids of QuellmarkEAW beyond those both main dialogs share. They live in the
// edition's namespace: the other program gives some of these names other numbers, and
// whatever links both editions must see two names.
#pragma once

#include "res/main_dialog_ids.h"

namespace res::eaw {

// Enemy fleet era
inline constexpr int IDC_ERA_EARLY = 1057;
inline constexpr int IDC_ERA_MIDDLE = 1058;
inline constexpr int IDC_ERA_LATE = 1059;

// Extra options
inline constexpr int IDC_FORCE_ERA_CREATED = 1060;

} // namespace res::eaw

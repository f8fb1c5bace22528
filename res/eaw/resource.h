// Resource ids of QuellmarkEAW beyond those both main dialogs share.
#pragma once

#include "res/main_dialog_ids.h"

// Enemy fleet era
inline constexpr int IDC_ERA_EARLY = 1057;
inline constexpr int IDC_ERA_MIDDLE = 1058;
inline constexpr int IDC_ERA_LATE = 1059;

// Extra options
inline constexpr int IDC_FORCE_ERA_CREATED = 1060;

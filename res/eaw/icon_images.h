// The four images of icon 128 (IDR_MAINFRAME), made at build time from the artwork.
#pragma once

#include "ui/resources.h"

namespace res::eaw {

inline constexpr int kMainIconImageCount = 4;
extern const ui::IconImage kMainIconImages[kMainIconImageCount];

} // namespace res::eaw

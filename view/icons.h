// Qt images of the program's icon resources.
#pragma once

#include "ui/win_types.h"

#include <QIcon>
#include <QPixmap>

namespace view {

// Every size the resource has, each from its deepest image; a null icon when there is
// no such resource.
QIcon IconOf(ui::Icon icon);

// The image of that size (or the nearest larger one, scaled); null when there is none.
QPixmap IconPixmap(ui::Icon icon, int size);

} // namespace view

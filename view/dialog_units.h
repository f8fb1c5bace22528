// Dialog units to pixels, as Windows converts them: the base units come from the dialog's
// own font (its average letter width and its height), and a rectangle of dialog units is
// x * baseX / 4 and y * baseY / 8 pixels, rounded. Windows rounds the average width to
// whole pixels first, which at some font sizes takes up to a twelfth of the room the
// captions were laid out with; here the average keeps its fraction, so that they fit at
// every size.
#pragma once

#include "ui/dialog_template.h"

#include <QFont>
#include <QRect>
#include <QSize>

namespace view {

struct BaseUnits {
    double x = 0; // pixels
    double y = 0;
};

// The font a template asks for, at its point size. Where the family is not installed,
// the first installed of its stand-ins (fonts of the same width and shape) is used, and
// failing those the desktop's sans-serif font.
QFont DialogFont(const ui::DialogTemplate& dialogTemplate);

// The average width of the letters A-Z and a-z, and the height of the font.
BaseUnits BaseUnitsOf(const QFont& font);

QRect MapDialogRect(const ui::DlgRect& rect, BaseUnits units);
QSize MapDialogSize(int cx, int cy, BaseUnits units);

} // namespace view

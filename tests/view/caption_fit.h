// Whether the caption of a control's widget fits the widget, as the desktop style draws
// it: the text with the frame, margin or check mark the style puts around it.
#pragma once

#include <QString>
#include <QWidget>

namespace qmtest {

// An empty string when it fits; otherwise what does not fit, for the failure message.
QString CaptionOverflow(const QWidget& widget);

} // namespace qmtest

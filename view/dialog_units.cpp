#include "view/dialog_units.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QString>

#include <cmath>

namespace view {
namespace {

// What stands in for the Windows dialog font where it is not installed: its successor,
// then the fonts drawn to the widths of Arial, whose letters have its proportions.
constexpr const char* kStandIns[] = {"Microsoft Sans Serif", "Arial", "Liberation Sans", "Arimo"};

int Round(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

QFont DialogFont(const ui::DialogTemplate& dialogTemplate) {
    QString family = QString::fromLatin1(dialogTemplate.fontName);
    if (!QFontDatabase::hasFamily(family)) {
        for (const char* standIn : kStandIns) {
            if (QFontDatabase::hasFamily(QString::fromLatin1(standIn))) {
                family = QString::fromLatin1(standIn);
                break;
            }
        }
    }
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(dialogTemplate.pointSize);
    return font;
}

BaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetricsF metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return BaseUnits{metrics.horizontalAdvance(letters) / letters.size(),
                     static_cast<double>(QFontMetrics(font).height())};
}

QRect MapDialogRect(const ui::DlgRect& rect, BaseUnits units) {
    return QRect(Round(rect.x * units.x / 4), Round(rect.y * units.y / 8),
                 Round(rect.cx * units.x / 4), Round(rect.cy * units.y / 8));
}

QSize MapDialogSize(int cx, int cy, BaseUnits units) {
    return QSize(Round(cx * units.x / 4), Round(cy * units.y / 8));
}

} // namespace view

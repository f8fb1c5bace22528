#include "view/list_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

namespace view {
namespace {

// What a Windows drop-down list leaves around its item: the frame and a pixel of space on
// the left, the frame on the right of the arrow.
constexpr int kLeftMargin = 3;
constexpr int kRightMargin = 2;

} // namespace

ListStyle::ListStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

QRect ListStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl sub, const QWidget* widget) const {
    const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || sub != SC_ComboBoxEditField || list == nullptr ||
        list->editable) {
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
    const QRect base = QProxyStyle::subControlRect(control, option, sub, widget);
    const int arrow = pixelMetric(PM_ScrollBarExtent, option, widget);
    const QRect whole = option->rect;
    return {whole.left() + kLeftMargin, base.top(),
            whole.width() - kLeftMargin - arrow - kRightMargin, base.height()};
}

} // namespace view

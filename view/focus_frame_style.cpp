#include "view/focus_frame_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>

namespace view {
namespace {

// Between a field's frame and its focus frame.
constexpr int kFieldInset = 1;

} // namespace

FocusFrameStyle::FocusFrameStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus) != 0) {
        // Where the style puts it on a push button; a style that draws it already draws
        // the same frame again.
        DrawFocusFrame(*option, subElementRect(SE_PushButtonFocusRect, option, widget), painter,
                       widget);
    }
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_PanelLineEdit && (option->state & State_HasFocus) != 0 &&
        (option->state & State_ReadOnly) != 0) {
        const int frame = pixelMetric(PM_DefaultFrameWidth, option, widget);
        const int inset = frame + kFieldInset;
        DrawFocusFrame(*option, option->rect.adjusted(inset, inset, -inset, -inset), painter,
                       widget);
    }
}

void FocusFrameStyle::DrawFocusFrame(const QStyleOption& option, const QRect& rect,
                                     QPainter* painter, const QWidget* widget) const {
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(option);
    frame.rect = rect;
    frame.backgroundColor = option.palette.window().color();
    drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
}

} // namespace view

// The desktop style, with the style's focus frame drawn inside a push button or a
// read-only field whenever it has the focus. Fusion shows a focused push button as it
// shows the default one, so the default button looked the same with the focus and
// without it; and no style shows the focus of a read-only field without text, which
// Windows shows by its caret.
#pragma once

#include <QProxyStyle>

namespace view {

class FocusFrameStyle : public QProxyStyle {
public:
    FocusFrameStyle();
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    void DrawFocusFrame(const QStyleOption& option, const QRect& rect, QPainter* painter,
                        const QWidget* widget) const;
};

} // namespace view

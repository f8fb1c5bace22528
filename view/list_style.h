// The closed drop-down list as a Windows dialog draws it: its item gets all the room
// between a thin margin and the arrow, so that the items the templates were sized for show
// whole under any style.
#pragma once

#include <QProxyStyle>

namespace view {

class ListStyle : public QProxyStyle {
public:
    // Follows the application's style of the moment it is made.
    ListStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
};

} // namespace view

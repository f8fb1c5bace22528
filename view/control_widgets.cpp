#include "view/control_widgets.h"

#include "ui/win_types.h"
#include "view/focus_frame_style.h"
#include "view/icons.h"
#include "view/list_style.h"
#include "view/text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>

namespace view {
namespace {

using ui::ControlKind;

// One line of the dialog font, in dialog units.
constexpr int kLineHeight = 8;

// Qt leaves a widget's style to its owner: the widget owns it as its child.
void GiveFocusFrameStyle(QWidget& widget) {
    auto style = std::make_unique<FocusFrameStyle>();
    style->setParent(&widget);
    widget.setStyle(style.release());
}

std::unique_ptr<QWidget> MakeBare(const ui::ControlTemplate& control) {
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto button = std::make_unique<QPushButton>();
        // Enter is the dialog's to handle: no button presses itself on it, and the
        // dialog says which one looks like the default.
        button->setAutoDefault(false);
        GiveFocusFrameStyle(*button); // the focus shows on the default button too
        return button;
    }
    case ControlKind::CheckBox:
        return std::make_unique<QCheckBox>();
    case ControlKind::RadioButton: {
        // The dialog keeps its radio buttons exclusive itself.
        auto radio = std::make_unique<QRadioButton>();
        radio->setAutoExclusive(false);
        return radio;
    }
    case ControlKind::Edit:
    case ControlKind::ReadOnlyEdit: {
        auto edit = std::make_unique<QLineEdit>();
        edit->setReadOnly(control.kind == ControlKind::ReadOnlyEdit);
        if (control.kind == ControlKind::ReadOnlyEdit) {
            GiveFocusFrameStyle(*edit); // no caret shows its focus
        }
        edit->setFrame((control.style & ui::kBorder) != 0);
        edit->setAlignment((control.style & ui::kCentered) != 0 ? Qt::AlignCenter
                                                                : Qt::AlignLeft | Qt::AlignVCenter);
        edit->setAcceptDrops(false);
        edit->setContextMenuPolicy(Qt::DefaultContextMenu);
        return edit;
    }
    case ControlKind::DropDownList:
    case ControlKind::SortedDropDownList: {
        auto list = std::make_unique<QComboBox>();
        // Qt leaves a widget's style to its owner: the list owns it as its child.
        auto style = std::make_unique<ListStyle>();
        style->setParent(list.get());
        list->setStyle(style.release());
        return list;
    }
    case ControlKind::Trackbar: {
        auto slider = std::make_unique<QSlider>(Qt::Horizontal);
        slider->setTickPosition((control.style & ui::kNoTicks) != 0 ? QSlider::NoTicks
                                                                    : QSlider::TicksBelow);
        return slider;
    }
    case ControlKind::GroupBox: {
        // As on Windows, the frame runs through the middle of the title, and the frame's
        // top is the top of the control.
        auto box = std::make_unique<QGroupBox>();
        box->setStyleSheet(QStringLiteral(
            "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
            "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
            " left: 0.6em; padding: 0 2px; }"));
        return box;
    }
    case ControlKind::Icon: {
        auto label = std::make_unique<QLabel>();
        label->setPixmap(IconPixmap(ui::Icon{control.iconId}, GetSystemMetrics(SM_CXICON)));
        return label;
    }
    case ControlKind::Static:
        break;
    }
    auto label = std::make_unique<QLabel>();
    label->setTextFormat(Qt::PlainText);
    // A static text of one line (8 dialog units are one line of the dialog font) is not
    // broken: where its text fills the line to the last pixel, a break would hide the end
    // of it below. Taller ones break their lines between words, as on Windows.
    label->setWordWrap(control.rect.cy >= 2 * kLineHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QRect PlaceOf(const ui::ControlTemplate& control, const QWidget& widget, BaseUnits units) {
    QRect rect = MapDialogRect(control.rect, units);
    if (ui::IsListKind(control.kind)) {
        // The template gives a drop-down list's height with its list open; closed, it is
        // as high as its font needs.
        rect.setHeight(std::min(rect.height(), widget.sizeHint().height()));
    } else if (control.kind == ControlKind::CheckBox || control.kind == ControlKind::RadioButton) {
        // The desktop's check mark may be a pixel or two wider than the Windows one the
        // template was laid out for; it is not cut off.
        const bool check = control.kind == ControlKind::CheckBox;
        const QStyle* style = widget.style();
        const int markWidth = style->pixelMetric(check ? QStyle::PM_IndicatorWidth
                                                       : QStyle::PM_ExclusiveIndicatorWidth,
                                                 nullptr, &widget);
        rect.setWidth(std::max(rect.width(), markWidth));
        // On Windows the mark and the text stand in the middle of the rectangle, and rows
        // may overlap their neighbours' by a unit: the widget is as high as what it draws,
        // in that middle.
        const int markHeight = style->pixelMetric(check ? QStyle::PM_IndicatorHeight
                                                        : QStyle::PM_ExclusiveIndicatorHeight,
                                                  nullptr, &widget);
        const int height = std::max(markHeight, widget.fontMetrics().height());
        rect = QRect(rect.x(), rect.y() + (rect.height() - height) / 2, rect.width(), height);
    } else if (control.kind == ControlKind::Icon) {
        // A static icon takes the size of the icon it shows.
        const int size = GetSystemMetrics(SM_CXICON);
        rect.setSize(QSize(size, size));
    }
    return rect;
}

void ShowEdit(QLineEdit& edit, const ui::ControlState& state) {
    const QString text = ToQt(state.text);
    if (edit.text() != text) {
        edit.setText(text);
    }
    const int start = static_cast<int>(std::min(state.selStart, state.text.size()));
    const int end = static_cast<int>(std::min(state.selEnd, state.text.size()));
    const bool has = edit.hasSelectedText();
    const int shownStart = has ? edit.selectionStart() : edit.cursorPosition();
    const int shownEnd = has ? edit.selectionEnd() : edit.cursorPosition();
    // A selection the user made from right to left is the same selection: leave its caret.
    if (shownStart == start && shownEnd == end) {
        return;
    }
    if (start == end) {
        edit.setCursorPosition(end);
    } else {
        edit.setSelection(start, end - start);
    }
}

void ShowList(QComboBox& list, const ui::ControlState& state) {
    bool same = list.count() == static_cast<int>(state.items.size());
    for (int i = 0; same && i < list.count(); ++i) {
        same = list.itemText(i) == ToQt(state.items[static_cast<std::size_t>(i)]);
    }
    if (!same) {
        list.clear();
        for (const std::string& item : state.items) {
            list.addItem(ToQt(item));
        }
    }
    list.setCurrentIndex(state.curSel);
}

void ShowTrackbar(QSlider& slider, const ui::ControlState& state) {
    slider.setRange(state.rangeMin, state.rangeMax);
    slider.setSingleStep(state.lineSize);
    slider.setPageStep(state.pageSize);
    slider.setValue(state.pos);
}

} // namespace

std::unique_ptr<QWidget> MakeControlWidget(const ui::ControlTemplate& control, BaseUnits units,
                                           const QFont& font) {
    std::unique_ptr<QWidget> widget = MakeBare(control);
    widget->setFont(font); // before it is measured for its place
    widget->setFocusPolicy(Qt::NoFocus);
    if (control.kind == ControlKind::GroupBox || control.kind == ControlKind::Static ||
        control.kind == ControlKind::Icon) {
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (ui::IsListKind(control.kind)) {
        // Open, the list shows as many items as the template's height has room for.
        auto* list = static_cast<QComboBox*>(widget.get());
        const int full = MapDialogRect(control.rect, units).height();
        const int item = std::max(1, list->fontMetrics().height() + 4);
        list->setMaxVisibleItems(std::max(1, (full - list->sizeHint().height()) / item));
    }
    widget->setGeometry(PlaceOf(control, *widget, units));
    return widget;
}

void ShowControlState(QWidget& widget, const ui::ControlState& state) {
    const QSignalBlocker blocker(&widget);
    widget.setEnabled(state.enabled);
    switch (state.kind()) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
        auto& button = static_cast<QAbstractButton&>(widget);
        button.setText(ToQt(state.text));
        button.setChecked(state.check == BST_CHECKED);
        break;
    }
    case ControlKind::Edit:
    case ControlKind::ReadOnlyEdit:
        ShowEdit(static_cast<QLineEdit&>(widget), state);
        break;
    case ControlKind::DropDownList:
    case ControlKind::SortedDropDownList:
        ShowList(static_cast<QComboBox&>(widget), state);
        break;
    case ControlKind::Trackbar:
        ShowTrackbar(static_cast<QSlider&>(widget), state);
        break;
    case ControlKind::GroupBox:
        static_cast<QGroupBox&>(widget).setTitle(ToQt(state.text));
        break;
    case ControlKind::Static:
        static_cast<QLabel&>(widget).setText(ToQt(state.text));
        break;
    case ControlKind::Icon:
        break;
    }
}

} // namespace view

#include "caption_fit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

namespace qmtest {
namespace {

QString Describe(const QString& text, int needW, int needH, const QWidget& widget) {
    if (needW <= widget.width() && needH <= widget.height()) {
        return {};
    }
    return QStringLiteral("'%1' needs %2x%3, has %4x%5")
        .arg(text)
        .arg(needW)
        .arg(needH)
        .arg(widget.width())
        .arg(widget.height());
}

} // namespace

QString CaptionOverflow(const QWidget& widget) {
    const QFontMetrics metrics = widget.fontMetrics();
    const QStyle* style = widget.style();
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &widget) +
                           style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
        return Describe(button->text(), metrics.horizontalAdvance(button->text()) + 2 * margin,
                        metrics.height() + 4, widget);
    }
    const bool radio = qobject_cast<const QRadioButton*>(&widget) != nullptr;
    if (radio || qobject_cast<const QCheckBox*>(&widget) != nullptr) {
        // The check mark, then the text in the rest of the widget.
        const auto& button = static_cast<const QAbstractButton&>(widget);
        QStyleOptionButton option;
        option.initFrom(&widget);
        option.text = button.text();
        const QRect mark = style->subElementRect(radio ? QStyle::SE_RadioButtonIndicator
                                                       : QStyle::SE_CheckBoxIndicator,
                                                 &option, &widget);
        const QRect contents = style->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &widget);
        const int right = button.text().isEmpty()
                              ? mark.right() + 1
                              : contents.left() + metrics.horizontalAdvance(button.text());
        return Describe(button.text(), right, std::max(mark.height(), metrics.height()), widget);
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->pixmap().isNull() && label->wordWrap()) {
            // Broken into lines: they must all be there, and no word wider than the label.
            int widest = 0;
            for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                widest = std::max(widest, metrics.horizontalAdvance(word));
            }
            return Describe(label->text(), widest, label->heightForWidth(label->width()), widget);
        }
        if (label->pixmap().isNull()) {
            return Describe(label->text(), metrics.horizontalAdvance(label->text()),
                            metrics.height(), widget);
        }
        return Describe(QStringLiteral("icon"), label->pixmap().width(), label->pixmap().height(),
                        widget);
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        // The title sits inside the frame, indented from its corner.
        const int indent = 2 * metrics.averageCharWidth();
        return Describe(group->title(), metrics.horizontalAdvance(group->title()) + 2 * indent,
                        metrics.height(), widget);
    }
    if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        int widest = 0;
        for (int i = 0; i < list->count(); ++i) {
            widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i)));
        }
        // The closed list shows its item in the style's own text field, beside the arrow.
        QStyleOptionComboBox option;
        option.initFrom(&widget);
        option.editable = list->isEditable();
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option,
                                                  QStyle::SC_ComboBoxEditField, &widget);
        return Describe(QStringLiteral("items"), widest + widget.width() - field.width(),
                        metrics.height(), widget);
    }
    return {};
}

} // namespace qmtest

#include "view/accessibility.h"

#include "ui/accessible_names.h"
#include "view/text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRadioButton>

#include <memory>

namespace view {
namespace {

// A radio button that its dialog keeps exclusive itself. Qt has no group for it to be
// exclusive in, and would report it as a check box; it is a radio button all the same.
class RadioButtonAccessible : public QAccessibleWidget {
public:
    explicit RadioButtonAccessible(QRadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Button()->text();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // Pressed by assistive technology, the button is clicked as by the mouse: the
        // dialog hears of it through the click.
        if (action == pressAction()) {
            if (Button()->isEnabled()) {
                Button()->click();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        return action == pressAction() ? QStringList{}
                                       : QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* RadioButtonFactory(const QString& className, QObject* object) {
    auto* button = qobject_cast<QRadioButton*>(object);
    if (className == QLatin1String("QRadioButton") && button != nullptr &&
        !button->autoExclusive()) {
        // Qt's accessibility cache owns it from here, and deletes it with the button.
        return std::make_unique<RadioButtonAccessible>(button).release();
    }
    return nullptr;
}

} // namespace

void MakeAccessible(QWidget& widget, const ui::DialogTemplate& dialogTemplate, int index) {
    static const bool installed = [] {
        QAccessible::installFactory(&RadioButtonFactory);
        return true;
    }();
    (void)installed;
    widget.setAccessibleName(ToQt(ui::AccessibleName(dialogTemplate, index)));
}

} // namespace view

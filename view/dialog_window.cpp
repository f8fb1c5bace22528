#include "view/dialog_window.h"

#include "view/accessibility.h"
#include "view/control_widgets.h"
#include "view/icons.h"
#include "view/text.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

namespace view {
namespace {

Qt::WindowFlags FlagsOf(const ui::DialogTemplate& t) {
    // An application window is a normal top-level window (the task bar shows it, the
    // window manager gives it its buttons); other dialogs are dialog windows.
    Qt::WindowFlags flags = (t.style & ui::kAppWindow) != 0 ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint;
    if ((t.style & ui::kCaption) != 0) {
        flags |= Qt::WindowTitleHint;
    }
    if ((t.style & ui::kSysMenu) != 0) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if ((t.style & ui::kMinimizeBox) != 0) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    return flags;
}

// What the window manager's frame and title bar take of a screen's available area, at
// most, in the desktop's pixels: a window that leaves this much room keeps its title bar
// and its edges on the screen.
constexpr QSize kWindowFrameRoom(16, 48);

// What a scrolled window shows around the control that has the focus, in pixels.
constexpr int kScrollMargin = 8;

} // namespace

DialogWindow::DialogWindow(ui::DialogState& state, ui::DialogInput& input, QWidget* parent)
    : QDialog(parent, FlagsOf(state.Template())), m_state(state), m_input(input) {
    const ui::DialogTemplate& t = state.Template();
    setFont(DialogFont(t));
    m_units = BaseUnitsOf(font());
    setSizeGripEnabled(false);
    auto client = std::make_unique<QWidget>(this);
    m_client = client.release(); // owned by the window, or by its scroll area
    m_client->setFixedSize(MapDialogSize(t.cx, t.cy, m_units));
    FitToScreen(m_client->size());

    for (const ui::ControlTemplate& control : t.controls) {
        // The font is set on each widget, also where a style sheet would not inherit it.
        std::unique_ptr<QWidget> widget = MakeControlWidget(control, m_units, font());
        MakeAccessible(*widget, t, static_cast<int>(m_widgets.size()));
        widget->setParent(m_client);
        widget->installEventFilter(this);
        m_widgets.push_back(std::move(widget));
    }
    for (std::size_t i = 0; i < m_widgets.size(); ++i) {
        // Group boxes are drawn under the controls they hold, whatever their place in the
        // tab order.
        if (t.controls[i].kind == ui::ControlKind::GroupBox) {
            m_widgets[i]->lower();
        }
        ConnectSignals(static_cast<int>(i));
        Resync(static_cast<int>(i));
    }
    installEventFilter(this);
    WindowChanged();
    m_state.SetObserver(this);
    FocusChanged(m_state.FocusIndex());
}

DialogWindow::~DialogWindow() {
    m_state.SetObserver(nullptr);
    for (const std::unique_ptr<QWidget>& widget : m_widgets) {
        widget->removeEventFilter(this);
        widget->blockSignals(true);
    }
    m_widgets.clear();
}

void DialogWindow::FitToScreen(QSize client) {
    // The screen the window opens on: its owner's, else where Qt puts a new window.
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
    const QSize room =
        screen != nullptr ? screen->availableGeometry().size() - kWindowFrameRoom : client;
    QSize size = client;
    if (client.width() > room.width() || client.height() > room.height()) {
        // Larger than its screen: the fixed layout scrolls inside a window that fits, so
        // that every control (OK and Cancel at the bottom) can still be reached. A scroll
        // bar takes room from the other direction, which may then need its own.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        bool across = client.width() > room.width();
        const bool down = client.height() + (across ? bar : 0) > room.height();
        across = across || client.width() + (down ? bar : 0) > room.width();
        size = QSize(std::min(client.width() + (down ? bar : 0), room.width()),
                     std::min(client.height() + (across ? bar : 0), room.height()));
        auto scroll = std::make_unique<QScrollArea>(this);
        m_scroll = scroll.release(); // owned by the window
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setFocusPolicy(Qt::NoFocus);
        m_scroll->setWidgetResizable(false);
        m_scroll->setWidget(m_client);
        QVBoxLayout* layout = std::make_unique<QVBoxLayout>(this).release(); // the window's
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_scroll);
    }
    if (m_state.Template().IsResizable()) {
        resize(size); // the controls stay where they are when the user resizes it
    } else {
        setFixedSize(size);
    }
}

QWidget* DialogWindow::ControlWidget(int index) const {
    return index >= 0 && index < static_cast<int>(m_widgets.size())
               ? m_widgets[static_cast<std::size_t>(index)].get()
               : nullptr;
}

QWidget* DialogWindow::ControlWidgetById(int id) const {
    return ControlWidget(m_state.IndexOf(id));
}

int DialogWindow::IndexOfWidget(const QObject* object) const {
    for (std::size_t i = 0; i < m_widgets.size(); ++i) {
        if (m_widgets[i].get() == object) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int DialogWindow::IdAt(int index) const {
    return m_state.Template().controls[static_cast<std::size_t>(index)].id;
}

ui::ControlKind DialogWindow::KindAt(int index) const {
    return m_state.Template().controls[static_cast<std::size_t>(index)].kind;
}

void DialogWindow::Resync(int index) {
    QWidget* widget = ControlWidget(index);
    if (widget == nullptr || !m_state.IsCreated()) {
        return;
    }
    ShowControlState(*widget, m_state.Controls()[static_cast<std::size_t>(index)]);
}

void DialogWindow::ConnectSignals(int index) {
    QWidget* widget = ControlWidget(index);
    const ui::ControlKind kind = KindAt(index);
    if (ui::IsButtonKind(kind)) {
        connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this,
                [this, index] { OnButtonClicked(index); });
    } else if (ui::IsListKind(kind)) {
        connect(static_cast<QComboBox*>(widget), &QComboBox::currentIndexChanged, this,
                [this, index](int item) { OnListChosen(index, item); });
    } else if (kind == ui::ControlKind::Trackbar) {
        auto* slider = static_cast<QSlider*>(widget);
        connect(slider, &QSlider::actionTriggered, this,
                [this, index](int action) { OnTrackbarAction(index, action); });
        connect(slider, &QSlider::sliderReleased, this,
                [this, index] { OnTrackbarReleased(index); });
    } else if (ui::IsEditKind(kind)) {
        auto* edit = static_cast<QLineEdit*>(widget);
        connect(edit, &QLineEdit::selectionChanged, this,
                [this, index] { OnEditSelectionMoved(index); });
        connect(edit, &QLineEdit::cursorPositionChanged, this,
                [this, index] { OnEditSelectionMoved(index); });
        // The text is the control's alone: whatever else changes it is undone at once.
        connect(edit, &QLineEdit::textChanged, this, [this, index] { Resync(index); });
    }
}

// --- What the dialog reports ---

void DialogWindow::ControlChanged(int index) {
    Resync(index);
}

void DialogWindow::FocusChanged(int index) {
    // Qt's styles draw the focus frame only in a window whose focus the keyboard moved
    // (Fusion draws none otherwise, whatever the control); the dialog moves the focus
    // itself, by keyboard or mouse, and its focus is always shown, as Windows draws its
    // dotted frame. The reason stays "other": a field given the focus for Tab would select
    // all of its text, which is the dialog's to decide.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget* widget = ControlWidget(index);
    if (widget != nullptr) {
        widget->setFocus(Qt::OtherFocusReason);
        if (m_scroll != nullptr) {
            // The focus is never out of sight: the whole control, with a little of what
            // stands around it (a field's caret alone would not do).
            const QRect area(widget->mapTo(m_client, QPoint(0, 0)), widget->size());
            m_scroll->ensureVisible(area.center().x(), area.center().y(),
                                    area.width() / 2 + kScrollMargin,
                                    area.height() / 2 + kScrollMargin);
        }
    } else {
        setFocus(Qt::OtherFocusReason);
    }
    ShowDefaultButton();
}

void DialogWindow::ShowDefaultButton() {
    // The default look follows the focus; the dialog says which button has it.
    const int shown = m_state.IsCreated() ? m_state.DefaultButtonIndex() : -1;
    QPushButton* defaultButton = nullptr;
    for (std::size_t i = 0; i < m_widgets.size(); ++i) {
        if (auto* button = qobject_cast<QPushButton*>(m_widgets[i].get())) {
            if (static_cast<int>(i) == shown) {
                defaultButton = button;
            } else {
                button->setDefault(false);
            }
        }
    }
    if (defaultButton != nullptr) {
        defaultButton->setDefault(true);
    }
}

void DialogWindow::WindowChanged() {
    setWindowTitle(ToQt(m_state.Caption()));
    QIcon icon = IconOf(m_state.GetIcon(TRUE));
    const QIcon small = IconOf(m_state.GetIcon(FALSE));
    for (const QSize& size : small.availableSizes()) {
        icon.addPixmap(small.pixmap(size));
    }
    if (!icon.isNull()) {
        setWindowIcon(icon);
    }
    if (m_state.IsIconic() && !isMinimized() && isVisible()) {
        showMinimized();
    } else if (!m_state.IsIconic() && isMinimized()) {
        showNormal();
    }
}

void DialogWindow::DialogEnded(int result) {
    m_ending = true;
    QDialog::done(result);
}

void DialogWindow::reject() {
    if (!m_ending) {
        m_input.Close();
    }
}

// --- Window events ---

bool DialogWindow::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate) {
        // The window manager gives the focus back to the window; the control that has it
        // is the dialog's to say.
        m_input.Activate();
        FocusChanged(m_state.FocusIndex());
    } else if (event->type() == QEvent::WindowDeactivate) {
        // Another window has the keyboard: the focused control loses it as well.
        m_input.Deactivate();
    }
    return handled;
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    if (m_ending) {
        event->accept();
        return;
    }
    // The close box is the dialog's close command; the dialog ends itself (or not).
    event->ignore();
    m_input.Close();
}

void DialogWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        m_input.SetIconic(isMinimized());
    }
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    m_input.SetClientSize(width(), height());
}

void DialogWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (!m_input.Paint()) {
        return;
    }
    const ui::PaintRecord& paint = m_state.LastPaint();
    if (paint.iconDrawn) {
        QPainter painter(this);
        painter.drawPixmap(paint.x, paint.y, IconPixmap(paint.icon, GetSystemMetrics(SM_CXICON)));
    }
}

void DialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if ((m_state.Template().style & ui::kSetForeground) != 0) {
        raise();
        activateWindow();
    }
}

} // namespace view

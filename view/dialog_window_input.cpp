// The user's input to a dialog window, turned into the dialog's entry points. Keys and
// clicks that would let a widget change itself are taken here; the widget then shows what
// the dialog made of them.
#include "view/dialog_window.h"

#include "ui/wnd.h"
#include "view/text.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSlider>
#include <QWheelEvent>

namespace view {
namespace {

// The trackbar's keys and the scroll codes they send.
UINT ScrollCodeOfKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return TB_LINEUP;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return TB_LINEDOWN;
    case Qt::Key_PageUp:
        return TB_PAGEUP;
    case Qt::Key_PageDown:
        return TB_PAGEDOWN;
    case Qt::Key_Home:
        return TB_TOP;
    case Qt::Key_End:
        return TB_BOTTOM;
    default:
        return TB_ENDTRACK;
    }
}

// Mouse actions on a trackbar and the scroll codes they send (the thumb's own moves are
// TB_THUMBTRACK).
UINT ScrollCodeOfAction(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return TB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd:
        return TB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub:
        return TB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd:
        return TB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum:
        return TB_TOP;
    case QAbstractSlider::SliderToMaximum:
        return TB_BOTTOM;
    case QAbstractSlider::SliderMove:
        return TB_THUMBTRACK;
    default:
        return TB_ENDTRACK;
    }
}

// The arrow keys as the dialog manager takes them; false for other keys.
bool ArrowOfKey(int key, ui::Arrow& arrow) {
    switch (key) {
    case Qt::Key_Left:
        arrow = ui::Arrow::Left;
        return true;
    case Qt::Key_Up:
        arrow = ui::Arrow::Up;
        return true;
    case Qt::Key_Right:
        arrow = ui::Arrow::Right;
        return true;
    case Qt::Key_Down:
        arrow = ui::Arrow::Down;
        return true;
    default:
        return false;
    }
}

// One notch of a mouse wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

bool IsCaretKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
}

constexpr Qt::KeyboardModifiers kCommandModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    const int index = IndexOfWidget(watched);
    if (index < 0 && watched != this) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return OnKeyPress(index, static_cast<QKeyEvent&>(*event));
    case QEvent::KeyRelease:
        return OnKeyRelease(index, static_cast<QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return index >= 0 && OnMousePress(index, static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
        return index >= 0 && OnMouseRelease(index, static_cast<QMouseEvent&>(*event));
    case QEvent::Wheel:
        return index >= 0 && OnWheel(index, static_cast<QWheelEvent&>(*event));
    case QEvent::InputMethod:
        return index >= 0 && OnInputMethod(index, *event);
    case QEvent::ContextMenu:
        if (index >= 0 && ui::IsEditKind(KindAt(index))) {
            ShowEditMenu(index, static_cast<QContextMenuEvent&>(*event).globalPos());
            return true;
        }
        return false; // to the dialog: its system menu
    default:
        return false;
    }
}

// --- Keys ---

bool DialogWindow::OnKeyPress(int index, QKeyEvent& event) {
    const int key = event.key();
    const bool command = (event.modifiers() & kCommandModifiers) != 0;
    if (key == Qt::Key_Tab && !command) {
        m_input.PressTab(false);
        return true;
    }
    if (key == Qt::Key_Backtab && !command) {
        m_input.PressTab(true);
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !command) {
        m_input.PressEnter();
        return true;
    }
    if (key == Qt::Key_Escape) {
        m_input.PressEsc();
        return true;
    }
    if (key == Qt::Key_F1) {
        PickFirstProgramCommand();
        return true;
    }
    // Everything else acts on the control with the dialog's focus, and only on it.
    if (index < 0 || index != m_state.FocusIndex()) {
        return true;
    }
    // The arrow keys move the focus, unless the control keeps them for itself.
    ui::Arrow arrow;
    if (ArrowOfKey(key, arrow) && !command && m_input.PressArrow(arrow)) {
        return true;
    }
    const ui::ControlKind kind = KindAt(index);
    if (ui::IsEditKind(kind)) {
        return OnEditKey(index, event);
    }
    if (kind == ui::ControlKind::Trackbar) {
        return OnTrackbarKey(index, event);
    }
    if (ui::IsListKind(kind)) {
        return false; // the list moves its selection; the dialog hears of it as a choice
    }
    if (ui::IsButtonKind(kind)) {
        return key != Qt::Key_Space; // the space bar presses the button, as a click
    }
    return true;
}

bool DialogWindow::OnKeyRelease(int index, QKeyEvent& event) {
    if (index >= 0 && index == m_trackbarKeyDown && !event.isAutoRepeat() &&
        ScrollCodeOfKey(event.key()) != TB_ENDTRACK) {
        m_trackbarKeyDown = -1;
        m_input.Scroll(IdAt(index), TB_ENDTRACK);
        return true;
    }
    return false;
}

bool DialogWindow::OnTrackbarKey(int index, QKeyEvent& event) {
    const UINT code = ScrollCodeOfKey(event.key());
    if (code != TB_ENDTRACK && (event.modifiers() & kCommandModifiers) == 0) {
        m_trackbarKeyDown = index;
        m_input.Scroll(IdAt(index), code);
    }
    return true;
}

bool DialogWindow::OnEditKey(int index, QKeyEvent& event) {
    if (event.matches(QKeySequence::Paste)) {
        PasteText(QApplication::clipboard()->text());
        return true;
    }
    if (event.matches(QKeySequence::Cut)) {
        CutText();
        return true;
    }
    if (event.matches(QKeySequence::Copy)) {
        return false; // copying changes nothing
    }
    if (event.matches(QKeySequence::SelectAll)) {
        m_input.SelectText(IdAt(index), 0, -1);
        return true;
    }
    if (event.key() == Qt::Key_Delete && (event.modifiers() & kCommandModifiers) == 0) {
        m_input.PressDelete();
        return true;
    }
    if (event.key() == Qt::Key_Backspace && (event.modifiers() & kCommandModifiers) == 0) {
        m_input.TypeChar(8);
        return true;
    }
    if (IsCaretKey(event.key()) &&
        (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) == 0) {
        return false; // the caret moves in the widget, and the dialog hears of the selection
    }
    if ((event.modifiers() & kCommandModifiers) == 0 && !event.text().isEmpty()) {
        TypeText(event.text());
    }
    return true;
}

void DialogWindow::TypeText(const QString& text) {
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        if (code < 0x20 || code == 0x7F) {
            continue; // control characters come from their own keys
        }
        // A character the program's code page has no byte for arrives as '?'.
        m_input.TypeChar(code <= 0xFF ? code : static_cast<unsigned>('?'));
    }
}

bool DialogWindow::OnInputMethod(int index, QEvent& event) {
    if (ui::IsEditKind(KindAt(index)) && index == m_state.FocusIndex()) {
        TypeText(static_cast<QInputMethodEvent&>(event).commitString());
    }
    return true;
}

// --- Editing commands ---

void DialogWindow::PasteText(const QString& text) {
    m_input.Paste(FromQt(text));
}

void DialogWindow::CutText() {
    const std::string cut = m_input.Cut();
    if (!cut.empty()) {
        QApplication::clipboard()->setText(ToQt(cut));
    }
}

void DialogWindow::ShowEditMenu(int index, const QPoint& globalPos) {
    if (!m_input.Click(IdAt(index))) {
        return;
    }
    const ui::ControlState& state = m_state.Controls()[static_cast<std::size_t>(index)];
    const bool writable = KindAt(index) == ui::ControlKind::Edit;
    const bool selected = state.selStart < state.selEnd;
    QMenu menu(this);
    QAction* cut = menu.addAction(tr("Cu&t"));
    QAction* copy = menu.addAction(tr("&Copy"));
    QAction* paste = menu.addAction(tr("&Paste"));
    QAction* erase = menu.addAction(tr("&Delete"));
    menu.addSeparator();
    QAction* all = menu.addAction(tr("Select &All"));
    cut->setEnabled(writable && selected);
    copy->setEnabled(selected);
    paste->setEnabled(writable && !QApplication::clipboard()->text().isEmpty());
    erase->setEnabled(writable && selected);
    all->setEnabled(!state.text.empty());

    QAction* chosen = menu.exec(globalPos);
    if (chosen == nullptr || !m_state.AcceptsInput()) {
        return;
    }
    const ui::ControlState& now = m_state.Controls()[static_cast<std::size_t>(index)];
    if (chosen == cut) {
        CutText();
    } else if (chosen == copy) {
        QApplication::clipboard()->setText(
            ToQt(now.text.substr(now.selStart, now.selEnd - now.selStart)));
    } else if (chosen == paste) {
        PasteText(QApplication::clipboard()->text());
    } else if (chosen == erase) {
        m_input.PressDelete();
    } else if (chosen == all) {
        m_input.SelectText(IdAt(index), 0, -1);
    }
}

// --- Mouse ---

bool DialogWindow::OnMousePress(int index, QMouseEvent& event) {
    const ui::ControlKind kind = KindAt(index);
    if (ui::IsButtonKind(kind)) {
        return event.button() != Qt::LeftButton; // the button clicks itself on release
    }
    if (event.button() == Qt::MiddleButton) {
        // X11 pastes the primary selection with the middle button.
        if (m_input.Click(IdAt(index))) {
            PasteText(QApplication::clipboard()->text(QClipboard::Selection));
        }
        return true;
    }
    if (event.button() == Qt::RightButton) {
        return !ui::IsEditKind(kind); // an edit field's own menu comes with the context event
    }
    // The control takes the focus; then an edit places its caret, a list opens and a
    // trackbar starts to move, and the dialog hears of what they did.
    return !m_input.Click(IdAt(index));
}

bool DialogWindow::OnMouseRelease(int index, QMouseEvent& event) {
    if (KindAt(index) == ui::ControlKind::Trackbar && event.button() == Qt::LeftButton) {
        auto* slider = static_cast<QSlider*>(ControlWidget(index));
        if (!slider->isSliderDown()) {
            // A click beside the thumb paged the trackbar; the thumb's own release is
            // OnTrackbarReleased.
            m_input.Scroll(IdAt(index), TB_ENDTRACK);
            m_input.ReleaseCapture(IdAt(index));
        }
        return false;
    }
    return ui::IsEditKind(KindAt(index)) && event.button() == Qt::MiddleButton;
}

bool DialogWindow::OnWheel(int index, QWheelEvent& event) {
    const ui::ControlKind kind = KindAt(index);
    if (!ui::IsListKind(kind) && kind != ui::ControlKind::Trackbar) {
        return false;
    }
    // Whole notches go to the dialog; a touchpad's smaller steps add up to them. Turned
    // away from the user is up, whichever way the desktop shows scrolling.
    int eighths = event.angleDelta().y();
    if (event.inverted()) {
        eighths = -eighths;
    }
    if (index != m_wheelIndex) {
        m_wheelIndex = index;
        m_wheelEighths = 0;
    }
    m_wheelEighths += eighths;
    const int notches = m_wheelEighths / kWheelNotch;
    m_wheelEighths -= notches * kWheelNotch;
    if (notches != 0) {
        m_input.Wheel(IdAt(index), notches);
        Resync(index);
    }
    return true; // the widget would move itself past the dialog
}

// --- Signals of the widgets ---

void DialogWindow::OnButtonClicked(int index) {
    m_input.Click(IdAt(index));
    Resync(index);
}

void DialogWindow::OnListChosen(int index, int item) {
    if (item >= 0) {
        m_input.ChooseItem(IdAt(index), item);
    }
    Resync(index);
}

void DialogWindow::OnTrackbarAction(int index, int action) {
    auto* slider = static_cast<QSlider*>(ControlWidget(index));
    const UINT code = ScrollCodeOfAction(action);
    if (code != TB_ENDTRACK) {
        m_input.Scroll(IdAt(index), code, slider->sliderPosition());
    }
    // The trackbar is where the dialog's control is, not where Qt would put it.
    if (m_state.IsCreated()) {
        const QSignalBlocker blocker(slider);
        slider->setSliderPosition(m_state.Controls()[static_cast<std::size_t>(index)].pos);
    }
}

void DialogWindow::OnTrackbarReleased(int index) {
    auto* slider = static_cast<QSlider*>(ControlWidget(index));
    const int id = IdAt(index);
    m_input.Scroll(id, TB_THUMBPOSITION, slider->sliderPosition());
    m_input.Scroll(id, TB_ENDTRACK);
    m_input.ReleaseCapture(id);
    Resync(index);
}

void DialogWindow::OnEditSelectionMoved(int index) {
    auto* edit = static_cast<QLineEdit*>(ControlWidget(index));
    const bool has = edit->hasSelectedText();
    const int start = has ? edit->selectionStart() : edit->cursorPosition();
    const int end = has ? edit->selectionEnd() : edit->cursorPosition();
    const ui::ControlState& state = m_state.Controls()[static_cast<std::size_t>(index)];
    if (static_cast<std::size_t>(start) != state.selStart ||
        static_cast<std::size_t>(end) != state.selEnd) {
        m_input.SelectText(IdAt(index), start, end);
    }
}

// --- The system menu ---

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    ShowSystemMenu(event->globalPos());
}

void DialogWindow::ShowSystemMenu(const QPoint& globalPos) {
    const CMenu* systemMenu = m_state.SystemMenu();
    if (systemMenu == nullptr || !m_state.AcceptsInput()) {
        return;
    }
    // The window manager keeps its own window menu; the dialog's, with the items the
    // program added to it, is offered here.
    QMenu menu(this);
    if ((m_state.Template().style & ui::kMinimizeBox) != 0) {
        menu.addAction(tr("Mi&nimize"))->setData(SC_MINIMIZE);
    }
    menu.addAction(tr("&Close"))->setData(SC_CLOSE);
    for (const CMenu::Item& item : systemMenu->Items()) {
        if ((item.flags & MF_SEPARATOR) != 0) {
            menu.addSeparator();
        } else {
            menu.addAction(ToQt(item.text))->setData(static_cast<qulonglong>(item.id));
        }
    }
    const QAction* chosen = menu.exec(globalPos);
    if (chosen != nullptr) {
        m_input.SysCommand(static_cast<UINT>(chosen->data().toULongLong()));
    }
}

void DialogWindow::PickFirstProgramCommand() {
    // F1 asks for help; the item the program added to its system menu (its About item)
    // is what there is.
    const CMenu* systemMenu = m_state.SystemMenu();
    if (systemMenu == nullptr) {
        return;
    }
    for (const CMenu::Item& item : systemMenu->Items()) {
        if ((item.flags & MF_SEPARATOR) == 0) {
            m_input.SysCommand(static_cast<UINT>(item.id));
            return;
        }
    }
}

} // namespace view

// The real window of a running dialog: a QDialog with one widget per control of the
// dialog's template. It shows the dialog's state as the dialog reports its changes, and
// turns the user's input into the dialog's entry points. It decides nothing itself: it
// reads the dialog only through ui::DialogState and acts on it only through ui::DialogInput.
#pragma once

#include "ui/dialog_input.h"
#include "ui/dialog_observer.h"
#include "ui/dialog_state.h"
#include "view/dialog_units.h"

#include <QDialog>

#include <memory>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QScrollArea;
class QWheelEvent;

namespace view {

class DialogWindow : public QDialog, public ui::DialogObserver {
public:
    // Builds the widgets from the dialog's template and state, and follows the dialog
    // from now on; the user's input goes to `input`, the same dialog's entry points. A
    // parent makes this window owned by the parent's.
    DialogWindow(ui::DialogState& state, ui::DialogInput& input, QWidget* parent);
    ~DialogWindow() override;

    const ui::DialogState& State() const { return m_state; }
    ui::DialogInput& Input() const { return m_input; }
    BaseUnits Units() const { return m_units; }
    // The widget of the control at this index of the template; null when out of range.
    QWidget* ControlWidget(int index) const;
    // The widget of the first control with this id; null when there is none.
    QWidget* ControlWidgetById(int id) const;
    // The area the controls stand on, as large as the template says; the window shows all
    // of it, or, when the window would not fit its screen, a scrolled part of it.
    QWidget& ClientArea() const { return *m_client; }
    bool IsScrolled() const { return m_scroll != nullptr; }

    // --- ui::DialogObserver ---
    void ControlChanged(int index) override;
    void FocusChanged(int index) override;
    void WindowChanged() override;
    void DialogEnded(int result) override;

    // Qt's own ways of cancelling a dialog are the close command of the dialog.
    void reject() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int IndexOfWidget(const QObject* object) const;
    int IdAt(int index) const;
    ui::ControlKind KindAt(int index) const;
    // Shows the control's state again, after input that the widget may have acted on.
    void Resync(int index);
    void ShowDefaultButton();
    void ConnectSignals(int index);
    // Sizes the window to its template, or to its screen with a scroll area when the
    // template is larger than the screen has room for.
    void FitToScreen(QSize client);

    // Input, in dialog_window_input.cpp.
    bool OnKeyPress(int index, QKeyEvent& event);
    bool OnKeyRelease(int index, QKeyEvent& event);
    bool OnEditKey(int index, QKeyEvent& event);
    bool OnTrackbarKey(int index, QKeyEvent& event);
    bool OnMousePress(int index, QMouseEvent& event);
    bool OnWheel(int index, QWheelEvent& event);
    bool OnMouseRelease(int index, QMouseEvent& event);
    bool OnInputMethod(int index, QEvent& event);
    void OnButtonClicked(int index);
    void OnListChosen(int index, int item);
    void OnTrackbarAction(int index, int action);
    void OnTrackbarReleased(int index);
    void OnEditSelectionMoved(int index);
    void TypeText(const QString& text);
    void CutText();
    void PasteText(const QString& text);
    void ShowEditMenu(int index, const QPoint& globalPos);
    void ShowSystemMenu(const QPoint& globalPos);
    void PickFirstProgramCommand();

    ui::DialogState& m_state;
    ui::DialogInput& m_input;
    BaseUnits m_units;
    // Every control widget is owned here; Qt's parent only places and shows it.
    std::vector<std::unique_ptr<QWidget>> m_widgets;
    // Owned by their Qt parents: the window, or the scroll area for the client area.
    QWidget* m_client = nullptr;
    QScrollArea* m_scroll = nullptr; // null when the window shows the whole client area
    bool m_ending = false;
    int m_trackbarKeyDown = -1; // the trackbar a scroll key went to, until its release
    int m_wheelIndex = -1;      // the control the wheel turned over last
    int m_wheelEighths = 0;     // what it turned there short of a whole notch
};

} // namespace view

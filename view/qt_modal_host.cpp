#include "view/qt_modal_host.h"

#include "ui/dialog.h"
#include "view/dialog_window.h"
#include "view/text.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include <memory>

namespace view {
namespace {

QMessageBox::StandardButtons ButtonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_ABORTRETRYIGNORE:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    case MB_RETRYCANCEL:
        return QMessageBox::Retry | QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int AnswerOf(int button) {
    switch (button) {
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Abort:
        return IDABORT;
    case QMessageBox::Retry:
        return IDRETRY;
    case QMessageBox::Ignore:
        return IDIGNORE;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDOK;
    }
}

// Back in a window after a nested one closed: it is the active window again, as a window
// manager makes it (some platforms leave no window active).
void Reactivate(QWidget* window) {
    if (window != nullptr && window->isVisible()) {
        window->activateWindow();
    }
}

} // namespace

void QtModalHost::RunModalLoop(CDialog& dialog) {
    DialogWindow* parent = TopWindow();
    // Owned here for the loop; the parent window only makes it a window of its own.
    auto window = std::make_unique<DialogWindow>(ui::StateOf(dialog), ui::InputTo(dialog), parent);
    m_windows.push_back(window.get());
    window->exec();
    m_windows.pop_back();
    window.reset();
    Reactivate(parent);
}

int QtModalHost::ShowMessageBox(const ui::MessageBoxRequest& request) {
    DialogWindow* owner = WindowOf(request.owner);
    if (owner == nullptr) {
        owner = TopWindow();
    }
    QMessageBox box(IconOf(request.type), ToQt(request.caption), ToQt(request.text),
                    ButtonsOf(request.type), owner);
    box.setTextFormat(Qt::PlainText);
    const int answer = AnswerOf(box.exec());
    Reactivate(owner);
    return answer;
}

std::string QtModalHost::ChooseFolder(const ui::FolderRequest& request) {
    DialogWindow* owner = WindowOf(request.owner);
    if (owner == nullptr) {
        owner = TopWindow();
    }
    const QString start = request.startFolder.empty()
                              ? QDir::homePath()
                              : QFile::decodeName(request.startFolder.c_str());
    QFileDialog dialog(owner, ToQt(request.caption), start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    std::string folder;
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        // The folder's name as this machine's file functions take it.
        folder = QFile::encodeName(dialog.selectedFiles().front()).toStdString();
    }
    Reactivate(owner);
    return folder;
}

DialogWindow* QtModalHost::WindowOf(const CDialog* dialog) const {
    for (DialogWindow* window : m_windows) {
        if (dialog != nullptr && &window->State() == dialog) {
            return window;
        }
    }
    return nullptr;
}

DialogWindow* QtModalHost::TopWindow() const {
    return m_windows.empty() ? nullptr : m_windows.back();
}

} // namespace view

#include "ui/dialog.h"

#include "ui/dialog_observer.h"
#include "ui/modal_host.h"

#include <vector>

namespace {

// The dialogs running modally, innermost last: a dialog opened without a parent is owned
// by the one that is running, which takes no input until it closes.
std::vector<CDialog*>& ModalStack() {
    // The pointers are not owned: DoModal pushes a dialog and pops it before it returns, so an
    // entry lasts no longer than that call.
    static std::vector<CDialog*> stack;
    return stack;
}

std::unique_ptr<CWnd> MakeControlObject(ui::ControlKind kind) {
    if (ui::IsButtonKind(kind)) {
        return std::make_unique<CButton>();
    }
    if (ui::IsEditKind(kind)) {
        return std::make_unique<CEdit>();
    }
    if (ui::IsListKind(kind)) {
        return std::make_unique<CComboBox>();
    }
    if (kind == ui::ControlKind::Trackbar) {
        return std::make_unique<CSliderCtrl>();
    }
    // Any other kind gets a plain CStatic, so no control is left without an object and callers can
    // use its slot unchecked.
    return std::make_unique<CStatic>();
}

} // namespace

CDialog::CDialog(const ui::DialogTemplate& dialogTemplate, CWnd* parent)
    : m_template(dialogTemplate), m_parent(parent) {
    m_windowTemplate.id = 0;
    m_windowTemplate.caption = dialogTemplate.caption;
    m_window.tmpl = &m_windowTemplate;
    AttachTo(*this, -1);
}

CDialog::~CDialog() {
    DestroyControls();
    DetachFrom(*this); // the dialog is not a control of itself: nothing to forget
}

// --- Life cycle ---

void CDialog::CreateControls() {
    const std::size_t count = m_template.controls.size();
    m_controls.assign(count, ui::ControlState{});
    m_ownObjects.clear();
    m_objects.assign(count, nullptr);
    for (std::size_t i = 0; i < count; ++i) {
        const ui::ControlTemplate& t = m_template.controls[i];
        m_controls[i].tmpl = &t;
        m_controls[i].text = t.caption != nullptr ? t.caption : "";
        m_ownObjects.push_back(MakeControlObject(t.kind));
        m_ownObjects.back()->AttachTo(*this, static_cast<int>(i));
        m_objects[i] = m_ownObjects.back().get();
    }
    m_window.text = m_template.caption;
    m_window.enabled = true;
    m_systemMenu.Clear();
    m_bigIcon = m_smallIcon = ui::Icon{};
    m_paint = ui::PaintRecord{};
    m_clientWidth = m_template.cx;
    m_clientHeight = m_template.cy;
    m_iconic = false;
    m_focus = -1;
    m_active = true;
    m_ended = false;
    m_result = 0;
    m_created = true;
}

void CDialog::DestroyControls() {
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        if (m_objects[i] != nullptr) {
            m_objects[i]->DetachFrom(*this);
        }
    }
    m_objects.clear();
    m_ownObjects.clear();
    m_controls.clear();
    m_created = false;
    m_active = false;
    m_focus = -1;
}

// Puts the dialog's own object back in the slot, so the control still has one when an attached
// object goes away.
void CDialog::Forget(int index) {
    if (index >= 0 && index < static_cast<int>(m_objects.size())) {
        m_objects[static_cast<std::size_t>(index)] =
            m_ownObjects[static_cast<std::size_t>(index)].get();
    }
}

INT_PTR CDialog::DoModal() {
    ui::ModalHost* host = ui::CurrentModalHost();
    if (host == nullptr || m_created) {
        return -1;
    }
    std::vector<CDialog*>& stack = ModalStack();
    // A given parent decides the owner, even when it yields no dialog; only without a parent is
    // the innermost running dialog taken.
    m_owner =
        m_parent != nullptr ? m_parent->GetDialog() : (stack.empty() ? nullptr : stack.back());
    // The new window takes the keyboard focus from its owner until it closes.
    if (m_owner != nullptr) {
        m_owner->Deactivate();
    }
    CreateControls();
    stack.push_back(this);
    if (m_owner != nullptr) {
        // From here the owner's AcceptsInput is false, because it wants a count of zero.
        ++m_owner->m_modalChildren;
    }

    // OnInitDialog may already have called EndDialog; then neither the first focus nor the loop is
    // wanted, and the result is returned directly.
    if (OnInitDialog() != FALSE && !m_ended) {
        FocusFirstTabStop();
    }
    if (!m_ended) {
        host->RunModalLoop(*this);
    }
    // A loop that came back without EndDialog having been called counts as a failure.
    const INT_PTR result = m_ended ? m_result : -1;

    if (m_owner != nullptr) {
        // The count must drop before Activate is called below, which does nothing while a nested
        // dialog is counted.
        --m_owner->m_modalChildren;
    }
    stack.pop_back();
    m_observer = nullptr;
    DestroyControls();
    if (m_owner != nullptr) {
        m_owner->Activate();
    }
    m_owner = nullptr;
    return result;
}

// The dialog gets no owner and no place on the modal stack, so it blocks no other dialog.
BOOL CDialog::Create() {
    if (m_created) {
        return FALSE;
    }
    CreateControls();
    if (OnInitDialog() != FALSE) {
        FocusFirstTabStop();
    }
    return TRUE;
}

BOOL CDialog::OnInitDialog() {
    // The lists are filled before the data exchange, so that a selection it sets finds its item
    // there.
    FillListsFromTemplate();
    UpdateData(FALSE);
    // TRUE asks the caller to focus the first tab stop; an override that has placed the focus
    // itself returns FALSE.
    return TRUE;
}

void CDialog::FillListsFromTemplate() {
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (!ui::IsListKind(m_controls[i].kind())) {
            continue;
        }
        // The cast holds because MakeControlObject makes a CComboBox for every list kind; an
        // attached object could be of another class.
        auto* list = static_cast<CComboBox*>(m_ownObjects[i].get());
        for (const char* item : m_controls[i].tmpl->items) {
            list->AddString(item);
        }
    }
}

void CDialog::OnOK() {
    // When the exchange fails, the dialog stays open with its controls as they are.
    if (UpdateData(TRUE) == FALSE) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result) {
    if (!m_created) {
        return;
    }
    m_ended = true;
    m_result = result;
    if (m_observer != nullptr) {
        m_observer->DialogEnded(result);
    }
}

// --- Data exchange and controls ---

void CDialog::DoDataExchange(CDataExchange* /*pDX*/) {}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    if (!m_created) {
        return FALSE;
    }
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return exchange.Failed() ? FALSE : TRUE;
}

ui::ControlState* CDialog::StateAt(int index) {
    if (!m_created) {
        return nullptr;
    }
    if (index < 0) {
        return &m_window;
    }
    return index < static_cast<int>(m_controls.size())
               ? &m_controls[static_cast<std::size_t>(index)]
               : nullptr;
}

CWnd* CDialog::ObjectAt(int index) const {
    return index >= 0 && index < static_cast<int>(m_objects.size())
               ? m_objects[static_cast<std::size_t>(index)]
               : nullptr;
}

int CDialog::IndexOf(int id) const {
    // IDC_STATIC does not identify one control, so it is never looked up. For other duplicated ids
    // the first control in template order wins.
    if (id == IDC_STATIC) {
        return -1;
    }
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (m_controls[i].id() == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const ui::ControlState* CDialog::Find(int id) const {
    const int index = IndexOf(id);
    return index < 0 ? nullptr : &m_controls[static_cast<std::size_t>(index)];
}

int CDialog::FocusId() const {
    return m_focus < 0 ? 0 : m_controls[static_cast<std::size_t>(m_focus)].id();
}

CWnd* CDialog::GetDlgItem(int id) const {
    return ObjectAt(IndexOf(id));
}

void CDialog::Attach(int id, CWnd& control) {
    const int index = IndexOf(id);
    if (index < 0 || control.GetDialog() == this) {
        return;
    }
    control.AttachTo(*this, index);
    m_objects[static_cast<std::size_t>(index)] = &control;
}

void CDialog::CheckRadioButton(int firstId, int lastId, int checkId) {
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const int id = m_controls[i].id();
        if (id >= firstId && id <= lastId && m_controls[i].kind() == ui::ControlKind::RadioButton) {
            m_objects[i]->SendMessage(
                BM_SETCHECK, static_cast<WPARAM>(id == checkId ? BST_CHECKED : BST_UNCHECKED));
        }
    }
}

int CDialog::GetCheckedRadioButton(int firstId, int lastId) const {
    for (const ui::ControlState& state : m_controls) {
        if (state.id() >= firstId && state.id() <= lastId &&
            state.kind() == ui::ControlKind::RadioButton && state.check == BST_CHECKED) {
            return state.id();
        }
    }
    return 0;
}

// --- Window ---

CMenu* CDialog::GetSystemMenu(BOOL revert) {
    if (SystemMenu() == nullptr) {
        return nullptr;
    }
    if (revert != FALSE) {
        m_systemMenu.Clear();
        WindowChanged();
        return nullptr;
    }
    return &m_systemMenu;
}

ui::Icon CDialog::SetIcon(ui::Icon icon, BOOL bigIcon) {
    ui::Icon& slot = bigIcon != FALSE ? m_bigIcon : m_smallIcon;
    const ui::Icon previous = slot;
    slot = icon;
    WindowChanged();
    return previous;
}

ui::Icon CDialog::GetIcon(BOOL bigIcon) const {
    return bigIcon != FALSE ? m_bigIcon : m_smallIcon;
}

const CMenu* CDialog::SystemMenu() const {
    return m_created && (m_template.style & ui::kSysMenu) != 0 ? &m_systemMenu : nullptr;
}

void CDialog::GetClientRect(CRect* rect) const {
    if (rect != nullptr) {
        *rect = CRect{0, 0, m_clientWidth, m_clientHeight};
    }
}

// --- Notifications to the observer ---

void CDialog::ControlChanged(int index) {
    if (m_observer != nullptr) {
        m_observer->ControlChanged(index);
    }
}

void CDialog::WindowChanged() {
    if (m_observer != nullptr && m_created) {
        m_observer->WindowChanged();
    }
}

// On Windows the system answers.
#ifndef _WIN32
int GetSystemMetrics(int index) {
    // The system icon is 32 by 32 pixels.
    return index == SM_CXICON || index == SM_CYICON ? 32 : 0;
}
#endif

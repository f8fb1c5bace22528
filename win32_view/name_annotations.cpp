#include "win32_view/name_annotations.h"

#include <oleacc.h>

#include <string>

namespace win32_view {
namespace {

// The program's 8-bit text in UTF-16, through the system's code page, as the controls'
// own texts are.
std::wstring Widened(const std::string& text) {
    const int length = static_cast<int>(text.size());
    const int wide = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    std::wstring widened(static_cast<std::size_t>(wide > 0 ? wide : 0), L'\0');
    if (wide > 0) {
        MultiByteToWideChar(CP_ACP, 0, text.data(), length, widened.data(), wide);
    }
    return widened;
}

// COM on this thread, for as long as this lives. Initialised already in another model,
// COM still serves this thread, and is not this object's to end.
class ComApartment {
public:
    ComApartment() : m_initialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment() {
        if (m_initialised) {
            CoUninitialize();
        }
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool m_initialised;
};

} // namespace

class SystemNameAnnotations::Service {
public:
    Service() {
        void* service = nullptr;
        if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IAccPropServices, &service))) {
            m_service = static_cast<IAccPropServices*>(service);
        }
    }
    // Released before COM ends on the thread.
    ~Service() {
        if (m_service != nullptr) {
            m_service->Release();
        }
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    bool SetName(HWND control, const std::string& name) {
        return m_service != nullptr && SUCCEEDED(m_service->SetHwndPropStr(
                                           control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                           PROPID_ACC_NAME, Widened(name).c_str()));
    }
    void ClearName(HWND control) {
        if (m_service != nullptr) {
            MSAAPROPID name = PROPID_ACC_NAME;
            m_service->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                      &name, 1);
        }
    }

private:
    ComApartment m_apartment;
    IAccPropServices* m_service = nullptr;
};

SystemNameAnnotations::SystemNameAnnotations() : m_service(std::make_unique<Service>()) {}

SystemNameAnnotations::~SystemNameAnnotations() = default;

bool SystemNameAnnotations::SetName(HWND control, const std::string& name) {
    return m_service->SetName(control, name);
}

void SystemNameAnnotations::ClearName(HWND control) {
    m_service->ClearName(control);
}

} // namespace win32_view

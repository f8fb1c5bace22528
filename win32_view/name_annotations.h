// The names that assistive technology reads for the controls of the Win32 view. The system
// names a control by its caption, or a field by the static text before it; the view gives
// every control the name ui::AccessibleName derives instead, so that a check box without
// a caption reads as its row ("Battleship") and a field as its row and column
// ("Battleship odds (%)").
#pragma once

#include "platform/win32.h"

#include <memory>
#include <string>

namespace win32_view {

// Where the view puts the names: the system's annotation service, or a test's record.
class NameAnnotations {
public:
    NameAnnotations() = default;
    NameAnnotations(const NameAnnotations&) = delete;
    NameAnnotations& operator=(const NameAnnotations&) = delete;
    virtual ~NameAnnotations() = default;

    // Gives the control its name. False when the name was not taken: the control keeps
    // the name the system gives it.
    virtual bool SetName(HWND control, const std::string& name) = 0;
    // Takes back a name that was taken, while the control still exists.
    virtual void ClearName(HWND control) = 0;
};

// The system's dynamic annotation service, for the windows of the thread that makes it
// (COM is initialised on that thread for as long as this lives). Where the system has no
// such service, or refuses a name, nothing is named and the controls keep their own names.
class SystemNameAnnotations : public NameAnnotations {
public:
    SystemNameAnnotations();
    ~SystemNameAnnotations() override;

    bool SetName(HWND control, const std::string& name) override;
    void ClearName(HWND control) override;

private:
    class Service;
    std::unique_ptr<Service> m_service;
};

} // namespace win32_view

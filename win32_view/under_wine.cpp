/*
 * Tells Wine from Windows by looking up an export in the loaded ntdll.
 */
#include "win32_view/under_wine.h"

#include "platform/win32.h"

namespace win32_view {

bool UnderWine() {
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

} // namespace win32_view

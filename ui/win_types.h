// The window-system types, message numbers and constants the dialogs use, with their
// Windows names and values, so that dialog code reads the same on every platform. On
// Windows they are the system's own (platform/win32.h); elsewhere they are defined here.
#pragma once

#include "platform/win32.h"

#include <cstdint>

#ifndef _WIN32

using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;

// Dialog results and message-box answers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Message-box buttons and icons.
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_RETRYCANCEL = 0x0005;
inline constexpr UINT MB_ICONERROR = 0x0010;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONINFORMATION = 0x0040;
inline constexpr UINT MB_TYPEMASK = 0x000F;
inline constexpr UINT MB_ICONMASK = 0x00F0;

// Button check states.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;

// Notification codes carried with a command.
inline constexpr int BN_CLICKED = 0;
inline constexpr int CBN_SELCHANGE = 1;
inline constexpr int EN_KILLFOCUS = 0x0200;
inline constexpr int NM_RELEASEDCAPTURE = -16;

// Trackbar scroll codes, as carried by WM_HSCROLL.
inline constexpr UINT TB_LINEUP = 0;
inline constexpr UINT TB_LINEDOWN = 1;
inline constexpr UINT TB_PAGEUP = 2;
inline constexpr UINT TB_PAGEDOWN = 3;
inline constexpr UINT TB_THUMBPOSITION = 4;
inline constexpr UINT TB_THUMBTRACK = 5;
inline constexpr UINT TB_TOP = 6;
inline constexpr UINT TB_BOTTOM = 7;
inline constexpr UINT TB_ENDTRACK = 8;

// Messages a control understands through SendMessage.
inline constexpr UINT WM_ICONERASEBKGND = 0x0027;
inline constexpr UINT EM_LIMITTEXT = 0x00C5;
inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;

// System commands.
inline constexpr UINT SC_MINIMIZE = 0xF020;
inline constexpr UINT SC_CLOSE = 0xF060;
inline constexpr UINT SC_RESTORE = 0xF120;

// Menu item flags.
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_SEPARATOR = 0x0800;

// System metrics.
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;

// Combo-box error result.
inline constexpr int CB_ERR = -1;

int GetSystemMetrics(int index);

#endif

// A control id that names no control (static texts, group boxes).
inline constexpr int IDC_STATIC = -1;

// The standard Help command of the application.
inline constexpr UINT ID_HELP = 0xE146;

namespace ui {

// An icon resource, named by its resource id; 0 is no icon. What a view shows for it is the
// view's business (on Windows the system's icon handle of that resource).
struct Icon {
    int resourceId = 0;
    explicit operator bool() const { return resourceId != 0; }
    friend bool operator==(Icon, Icon) = default;
};

// A device context of a paint pass, named by the window it paints.
struct DeviceContext {
    const void* window = nullptr;
};

} // namespace ui

struct CPoint {
    int x = 0;
    int y = 0;
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

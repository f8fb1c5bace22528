#include "tests/win32_view/caption_fit.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace qmtest {
namespace {

// Room a twin of a control is given beyond the control's own size, on each side that the
// caption could spread to.
constexpr int kRoom = 200;

std::string TextOf(HWND hwnd) {
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string ClassOf(HWND hwnd) {
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

struct Size {
    int cx = 0;
    int cy = 0;
};

Size ClientSize(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    return {client.right - client.left, client.bottom - client.top};
}

std::string Describe(const std::string& text, int needW, int needH, Size has) {
    return "'" + text + "' needs " + std::to_string(needW) + "x" + std::to_string(needH) +
           ", has " + std::to_string(has.cx) + "x" + std::to_string(has.cy);
}

// The control's font selected into a memory device context for the life of the object.
class FontContext {
public:
    explicit FontContext(HWND control)
        : m_dc(CreateCompatibleDC(nullptr)),
          m_old(SelectObject(m_dc,
                             reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0)))) {}
    ~FontContext() {
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
    }
    FontContext(const FontContext&) = delete;
    FontContext& operator=(const FontContext&) = delete;
    HDC dc() const { return m_dc; }
    Size Extent(const std::string& text) const {
        SIZE size{};
        GetTextExtentPoint32A(m_dc, text.c_str(), static_cast<int>(text.size()), &size);
        return {size.cx, size.cy};
    }

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

// What a twin of `control` (its class, styles and font, made in the same dialog, `size`
// large) draws, pixel by pixel, with this caption (for a list: showing this item). It is as
// visible as the dialog: a list draws its item only when it is.
std::vector<std::uint32_t> Drawing(HWND control, Size size, const std::string& caption, bool list) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(control, GWL_STYLE));
    const HWND twin =
        CreateWindowExA(0, ClassOf(control).c_str(), list ? "" : caption.c_str(),
                        (style & ~(WS_TABSTOP | WS_GROUP)) | WS_CHILD, 0, 0, size.cx, size.cy,
                        GetParent(control), nullptr, GetModuleHandleA(nullptr), nullptr);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.cx) * size.cy, 0);
    if (twin == nullptr) {
        return pixels;
    }
    SendMessageA(twin, WM_SETFONT, SendMessageA(control, WM_GETFONT, 0, 0), FALSE);
    if (list && !caption.empty()) {
        SendMessageA(twin, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(caption.c_str()));
        SendMessageA(twin, CB_SETCURSEL, 0, 0);
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr) {
        const HGDIOBJ old = SelectObject(dc, bitmap);
        PrintWindow(twin, dc, PW_CLIENTONLY);
        GdiFlush();
        const auto* drawn = static_cast<const std::uint32_t*>(bits);
        std::copy(drawn, drawn + pixels.size(), pixels.begin());
        SelectObject(dc, old);
        DeleteObject(bitmap);
    }
    DeleteDC(dc);
    DestroyWindow(twin);
    return pixels;
}

// What the caption (a list's item) changes in what a twin of `control`, `size` large, draws
// without it: the smallest rectangle holding every pixel it changes (empty when none), and
// how many.
struct Ink {
    RECT box;
    long pixels;
};

Ink InkOfCaption(HWND control, Size size, const std::string& caption, bool list = false) {
    const std::vector<std::uint32_t> with = Drawing(control, size, caption, list);
    const std::vector<std::uint32_t> without = Drawing(control, size, "", list);
    Ink ink{{size.cx, size.cy, 0, 0}, 0};
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * size.cx + x;
            if (((with[at] ^ without[at]) & 0xFFFFFFu) != 0) {
                ink.box.left = std::min<LONG>(ink.box.left, x);
                ink.box.top = std::min<LONG>(ink.box.top, y);
                ink.box.right = std::max<LONG>(ink.box.right, x + 1);
                ink.box.bottom = std::max<LONG>(ink.box.bottom, y + 1);
                ++ink.pixels;
            }
        }
    }
    return ink;
}

bool Inside(const RECT& ink, const RECT& room) {
    return ink.left >= ink.right || // nothing drawn
           (ink.left >= room.left && ink.top >= room.top && ink.right <= room.right &&
            ink.bottom <= room.bottom);
}

// A static text breaks its words into lines within its width (the documented behaviour of
// a left, centred or right static): every line must be within its height, and no word
// wider than it.
std::string StaticOverflow(HWND control) {
    const std::string text = TextOf(control);
    const Size has = ClientSize(control);
    const FontContext font(control);
    RECT need{0, 0, has.cx, 0};
    DrawTextA(font.dc(), text.c_str(), -1, &need, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
    if (need.right <= has.cx && need.bottom <= has.cy) {
        return {};
    }
    return Describe(text, need.right, need.bottom, has);
}

// A check box or radio button draws its mark and then its caption on one line, left
// aligned and centred in its height: a twin given more room to the right, above and below
// must draw its caption within the control's own rectangle, and the control all of it.
std::string MarkedButtonOverflow(HWND control) {
    const std::string text = TextOf(control);
    const Size has = ClientSize(control);
    const Size twin{has.cx + kRoom, has.cy + 2 * kRoom};
    const Ink roomy = InkOfCaption(control, twin, text);
    const Ink own = InkOfCaption(control, has, text);
    if (Inside(roomy.box, {0, kRoom, has.cx, kRoom + has.cy}) && own.pixels == roomy.pixels) {
        return {};
    }
    return Describe(text, roomy.box.right, roomy.box.bottom - roomy.box.top, has);
}

// A push button centres its caption inside its frame (the system's edge): a twin given more
// room on every side must draw its caption within the part of the button inside that frame,
// and the button all of it.
std::string PushButtonOverflow(HWND control) {
    const std::string text = TextOf(control);
    const Size has = ClientSize(control);
    const int frame = GetSystemMetrics(SM_CXEDGE);
    const Size twin{has.cx + 2 * kRoom, has.cy + 2 * kRoom};
    const Ink roomy = InkOfCaption(control, twin, text);
    const RECT& ink = roomy.box;
    if (Inside(ink,
               {kRoom + frame, kRoom + frame, kRoom + has.cx - frame, kRoom + has.cy - frame}) &&
        InkOfCaption(control, has, text).pixels == roomy.pixels) {
        return {};
    }
    return Describe(text, ink.right - ink.left + 2 * frame, ink.bottom - ink.top + 2 * frame, has);
}

// A group box's title stands in its top edge, set in from the corner: it must leave that
// indent free at both ends.
std::string GroupBoxOverflow(HWND control) {
    const std::string text = TextOf(control);
    const Size has = ClientSize(control);
    const FontContext font(control);
    TEXTMETRICA metrics{};
    GetTextMetricsA(font.dc(), &metrics);
    const Size title = font.Extent(text);
    const int need = title.cx + 2 * static_cast<int>(metrics.tmAveCharWidth);
    if (need <= has.cx && title.cy <= has.cy) {
        return {};
    }
    return Describe(text, need, title.cy, has);
}

// A closed drop-down list shows its item in the field beside the arrow button: showing its
// widest item, it must draw all of what a twin with more room to the right draws of it.
std::string ListOverflow(HWND control) {
    std::vector<std::string> items;
    std::size_t widest = 0;
    const FontContext font(control);
    const auto count = SendMessageA(control, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::string item(static_cast<std::size_t>(SendMessageA(control, CB_GETLBTEXTLEN, i, 0)) + 1,
                         '\0');
        SendMessageA(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
        item.resize(item.size() - 1);
        if (font.Extent(item).cx > font.Extent(items.empty() ? "" : items[widest]).cx) {
            widest = items.size();
        }
        items.push_back(item);
    }
    if (items.empty()) {
        return {};
    }
    // Its item stands left in the field: shown whole, it draws as much of it as with room.
    const Size has = ClientSize(control);
    const Ink roomy = InkOfCaption(control, {has.cx + kRoom, has.cy}, items[widest], true);
    const Ink own = InkOfCaption(control, has, items[widest], true);
    if (own.pixels == roomy.pixels) {
        return {};
    }
    return Describe(items[widest], roomy.box.right, 0, has);
}

std::string Overflow(HWND control) {
    const std::string cls = ClassOf(control);
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(control, GWL_STYLE));
    if (lstrcmpiA(cls.c_str(), "Static") == 0) {
        const DWORD type = style & SS_TYPEMASK;
        return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT ? StaticOverflow(control)
                                                                        : std::string();
    }
    if (lstrcmpiA(cls.c_str(), "Button") == 0) {
        switch (style & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            return PushButtonOverflow(control);
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return MarkedButtonOverflow(control);
        case BS_GROUPBOX:
            return GroupBoxOverflow(control);
        default:
            return {};
        }
    }
    if (lstrcmpiA(cls.c_str(), "ComboBox") == 0) {
        return ListOverflow(control);
    }
    return {};
}

} // namespace

std::vector<std::string> CaptionOverflows(HWND dialog) {
    std::vector<std::string> overflows;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (std::string overflow = Overflow(child); !overflow.empty()) {
            overflows.push_back("control " + std::to_string(GetDlgCtrlID(child)) + ": " + overflow);
        }
    }
    return overflows;
}

} // namespace qmtest

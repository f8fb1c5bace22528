// Each program's windows as the Win32 view shows them, on a game registered with the
// scripts.ini the game ships: every caption fits its control, and a picture of each window
// goes to the build's screenshot folder for people to look at. The test program is built
// once for each edition, which it names in a compile definition.
#include "platform/win32.h"
#include "res/icon_tools/png_file.h"
#include "settings/mission_settings.h"
#include "tests/support/edition_handed.h"
#include "tests/support/shipped_scripts_ini.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wine_prefix.h"
#include "tests/win32_view/caption_fit.h"
#include "tests/win32_view/timer_script.h"
#include "ui/modal_host.h"
#include "ui/program_title.h"
#include "win32_view/win32_modal_host.h"

#if defined(QM_WINDOWS_EDITION_OP)
#include "dialogs/op/main_dlg.h"
#include "res/op/resource.h"
#elif defined(QM_WINDOWS_EDITION_EAW)
#include "dialogs/eaw/main_dlg.h"
#else
#error "name the edition: QM_WINDOWS_EDITION_OP or QM_WINDOWS_EDITION_EAW"
#endif

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qmtest {
namespace {

#if defined(QM_WINDOWS_EDITION_OP)
using dialogs::op::CMainDlg;
constexpr const char* kTitle = "QuellmarkOP";
constexpr const char* kRegistryKey = "Software\\Taldren\\Starfleet Command Orion Pirates";
constexpr const char* kRegistryValue = "Directory";
#else
using dialogs::eaw::CMainDlg;
constexpr const char* kTitle = "QuellmarkEAW";
constexpr const char* kRegistryKey = "Software\\Taldren\\Starfleet Command II";
constexpr const char* kRegistryValue = "Path";
#endif

// What the window shows inside its frame, each control drawn by itself and put where it
// stands (under Wine the system's picture of a window holds its own client area alone), as a
// PNG file.
bool SaveScreenshot(HWND window, const std::string& name) {
    RECT client{};
    GetClientRect(window, &client);
    const int width = client.right;
    const int height = client.bottom;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) {
        DeleteDC(dc);
        return false;
    }
    const HGDIOBJ old = SelectObject(dc, bitmap);
    bool printed = PrintWindow(window, dc, PW_CLIENTONLY) != FALSE;
    // The frames first, then what stands in them; each control drawn into a picture of its
    // own over what lies beneath it (a frame leaves its inside as it was), then put in place.
    for (const bool frames : {true, false}) {
        for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            const auto style = static_cast<DWORD>(GetWindowLongPtrA(child, GWL_STYLE));
            char cls[16] = {};
            GetClassNameA(child, cls, sizeof cls);
            const bool frame =
                lstrcmpiA(cls, "Button") == 0 && (style & BS_TYPEMASK) == BS_GROUPBOX;
            if ((style & WS_VISIBLE) == 0 || frame != frames) {
                continue;
            }
            RECT at{};
            GetWindowRect(child, &at);
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&at), 2);
            const int w = at.right - at.left;
            const int h = at.bottom - at.top;
            const HDC own = CreateCompatibleDC(dc);
            const HBITMAP ownBitmap = CreateCompatibleBitmap(dc, w, h);
            const HGDIOBJ ownOld = SelectObject(own, ownBitmap);
            BitBlt(own, 0, 0, w, h, dc, at.left, at.top, SRCCOPY);
            printed = PrintWindow(child, own, 0) != FALSE && printed;
            BitBlt(dc, at.left, at.top, w, h, own, 0, 0, SRCCOPY);
            SelectObject(own, ownOld);
            DeleteObject(ownBitmap);
            DeleteDC(own);
        }
    }
    GdiFlush();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    const auto* drawn = static_cast<const std::uint32_t*>(bits);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = 0xFF000000u | (drawn[i] & 0xFFFFFFu); // opaque
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    const std::filesystem::path folder = QM_SCREENSHOT_DIR;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream out(folder / name, std::ios::binary);
    const std::string png = icon_tools::PngFile(width, height, pixels);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    return printed && static_cast<bool>(out);
}

std::string Overflows(HWND window) {
    std::string all;
    for (const std::string& overflow : CaptionOverflows(window)) {
        all += overflow + "\n";
    }
    return all;
}

void Press(HWND window, int button) {
    SendMessageA(GetDlgItem(window, button), BM_CLICK, 0, 0);
}

class WindowScreenshotTest : public ::testing::Test {
protected:
    WindowScreenshotTest() {
        qmtest::ResetTheSettings();
        ui::SetProgramTitle(kTitle);
        prefix.setString(kRegistryKey, kRegistryValue, "C:\\Games\\Game");
        std::filesystem::create_directories(prefix.onDriveC("Games/Game/Assets/Scripts"));
        std::string scripts = kScriptsIni;
        // The enhanced shiplist's settings in use, so that its dialog can be opened.
        const std::string flags = "ModSupport=-9";
        scripts.replace(scripts.find(flags), flags.size(), "ModSupport=-1");
        WriteBytes(prefix.onDriveC("Games/Game/Assets/Scripts/scripts.ini"), scripts);
        WriteBytes(prefix.onDriveC("Games/Game/sfc.ini"), "[UI]\r\nUIType=1\r\n");
    }
    ~WindowScreenshotTest() override {
        qmtest::ResetTheSettings();
        ui::SetProgramTitle("");
    }

    WinePrefix prefix;
    win32_view::Win32ModalHost host;
    ui::ScopedModalHost scoped{host};
};

TEST_F(WindowScreenshotTest, EachWindowShowsEveryCaptionWhole) {
    CMainDlg dialog;
    std::vector<TimerScript::Step> steps;
    steps.push_back([&] {
        const HWND main = host.TopWindow();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(Overflows(main), "");
        EXPECT_TRUE(SaveScreenshot(main, std::string(kTitle) + ".png"));
#if defined(QM_WINDOWS_EDITION_OP)
        // Its own modal loop runs inside this press, and the next step with it.
        Press(main, res::op::IDC_ENHANCED_SHIPLIST_OPTIONS);
    });
    steps.push_back([&] {
        const HWND enhanced = host.TopWindow();
        ASSERT_NE(enhanced, nullptr);
        EXPECT_EQ(Overflows(enhanced), "");
        EXPECT_TRUE(SaveScreenshot(enhanced, std::string(kTitle) + "-enhanced-shiplist.png"));
        Press(enhanced, IDCANCEL);
    });
    steps.push_back([&] {
#endif
        Press(host.TopWindow(), IDCANCEL);
    });
    TimerScript script(std::move(steps));
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Finished());
}

} // namespace
} // namespace qmtest

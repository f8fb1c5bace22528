// Every dialog the Windows programs show, made by the system from its template as the view
// makes it (in the face the template names, with room for the captions Wine draws wider):
// every caption fits its control.
#include "win32_view/caption_room.h"
#include "win32_view/template_bytes.h"
#include "win32_view/template_face.h"

#include "res/eaw/templates.h"
#include "res/op/templates.h"
#include "tests/win32_view/caption_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

INT_PTR CALLBACK QuietProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// The dialog window the system makes of a template, with its lists' items, shown without
// taking the focus.
class TemplateWindow {
public:
    explicit TemplateWindow(const ui::DialogTemplate& dialogTemplate) {
        win32_view::ProvideFace(dialogTemplate.fontName);
        const std::vector<WORD> words = win32_view::TemplateBytes(dialogTemplate);
        m_hwnd = CreateDialogIndirectParamA(GetModuleHandleA(nullptr),
                                            reinterpret_cast<LPCDLGTEMPLATEA>(words.data()),
                                            nullptr, &QuietProc, 0);
        HWND child = m_hwnd != nullptr ? GetWindow(m_hwnd, GW_CHILD) : nullptr;
        for (const ui::ControlTemplate& control : dialogTemplate.controls) {
            if (child == nullptr) {
                break;
            }
            for (const char* item : control.items) {
                SendMessageA(child, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
            }
            child = GetWindow(child, GW_HWNDNEXT);
        }
        if (m_hwnd != nullptr) {
            win32_view::MakeRoomForCaptions(m_hwnd);
            // Shown, as a list draws its item only then.
            ShowWindow(m_hwnd, SW_SHOWNOACTIVATE);
        }
    }
    ~TemplateWindow() {
        if (m_hwnd != nullptr) {
            DestroyWindow(m_hwnd);
        }
    }
    TemplateWindow(const TemplateWindow&) = delete;
    TemplateWindow& operator=(const TemplateWindow&) = delete;
    HWND hwnd() const { return m_hwnd; }

private:
    HWND m_hwnd = nullptr;
};

struct Shown {
    const char* program;
    const ui::DialogTemplate* dialog;
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.program << ' ' << shown.dialog->id;
}

// What the Windows programs show; the Wine prefix chooser is Linux's alone.
const Shown kShown[] = {
    {"OP", &res::op::kAboutDialog},
    {"OP", &res::op::kMainDialog},
    {"OP", &res::op::kEnhancedShiplistDialog},
    {"EAW", &res::eaw::kAboutDialog},
    {"EAW", &res::eaw::kMainDialog},
};

class EveryWindowTest : public ::testing::TestWithParam<Shown> {
    void SetUp() override {
        INITCOMMONCONTROLSEX controls{};
        controls.dwSize = sizeof controls;
        controls.dwICC = ICC_BAR_CLASSES | ICC_STANDARD_CLASSES;
        ASSERT_TRUE(InitCommonControlsEx(&controls));
    }
};

TEST_P(EveryWindowTest, EveryCaptionFitsItsControl) {
    const TemplateWindow window(*GetParam().dialog);
    ASSERT_NE(window.hwnd(), nullptr) << GetLastError();
    std::string all;
    for (const std::string& overflow : qmtest::CaptionOverflows(window.hwnd())) {
        all += overflow + "\n";
    }
    EXPECT_EQ(all, "");
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryWindowTest, ::testing::ValuesIn(kShown),
                         [](const ::testing::TestParamInfo<Shown>& shown) {
                             return std::string(shown.param.program) + "_" +
                                    std::to_string(shown.param.dialog->id);
                         });

} // namespace

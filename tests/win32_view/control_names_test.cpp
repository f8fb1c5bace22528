// The names assistive technology reads for the controls of a real dialog window: each
// control is given the name the dialog's template gives it, and the name is taken back
// when the window goes.
#include "win32_view/name_annotations.h"
#include "win32_view/win32_modal_host.h"

#include "tests/win32_view/timer_script.h"
#include "ui/accessible_names.h"
#include "ui/controls.h"
#include "ui/dialog.h"

#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using qmtest::TimerScript;
using ui::ControlKind;
using enum ui::ControlStyle;

enum : int { kUse = 100, kOdds = 101, kSlider = 200, kLevel = 300, kLate = 400 };

const char* const kLevels[] = {"Captain", "Commodore", "Admiral"};

// A hull row as the programs lay them out (a check box without a caption, its odds field
// under a heading, its label to the right), a slider named by its group box, a list by the
// label above it, and a radio button.
const ui::ControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::GroupBox, "Hulls", 0, {5, 5, 200, 45}},
    {IDC_STATIC, ControlKind::Static, "Use?", kGroup, {10, 15, 18, 8}},
    {IDC_STATIC, ControlKind::Static, "Odds (%)", kGroup, {36, 15, 29, 8}},
    {kUse, ControlKind::CheckBox, "", kTabStop, {12, 28, 8, 10}},
    {kOdds, ControlKind::Edit, "", kTabStop | kBorder, {38, 28, 23, 14}},
    {IDC_STATIC, ControlKind::Static, "Battleship", kGroup, {76, 28, 32, 8}},
    {IDC_STATIC, ControlKind::GroupBox, "Difficulty", 0, {5, 55, 200, 30}},
    {kSlider, ControlKind::Trackbar, "Slider1", kTabStop | kNoTicks, {10, 65, 120, 15}},
    {IDC_STATIC, ControlKind::Static, "AI Intelligence:", kGroup, {10, 90, 50, 8}},
    {kLevel, ControlKind::DropDownList, "", kTabStop | kVScroll, {10, 100, 80, 52}, kLevels},
    {kLate, ControlKind::RadioButton, "Late", kTabStop, {110, 100, 40, 10}},
    {IDOK, ControlKind::DefPushButton, "OK", kTabStop, {10, 130, 50, 14}},
    {IDCANCEL, ControlKind::PushButton, "Cancel", kTabStop, {70, 130, 50, 14}},
};

const ui::DialogTemplate kTemplate{
    904, "Names", 210, 150, "MS Sans Serif", 8, ui::kPopup | ui::kCaption | ui::kSysMenu, kControls,
};

struct NamedControl {
    int id;
    const char* name;
};

const NamedControl kNamedControls[] = {
    {kUse, "Battleship"},    {kOdds, "Battleship odds (%)"},
    {kSlider, "Difficulty"}, {kLevel, "AI Intelligence"},
    {kLate, "Late"},         {IDOK, "OK"},
};

std::string DerivedName(int id) {
    for (std::size_t i = 0; i < kTemplate.controls.size(); ++i) {
        if (kTemplate.controls[i].id == id) {
            return ui::AccessibleName(kTemplate, static_cast<int>(i));
        }
    }
    return "<no control>";
}

// Records what the view asks of the annotation service, passes it on to `forward` if one
// is given, and otherwise answers `takes`.
class RecordedNames : public win32_view::NameAnnotations {
public:
    explicit RecordedNames(win32_view::NameAnnotations* forward = nullptr, bool takes = true)
        : m_forward(forward), m_takes(takes) {}

    std::map<HWND, std::string> named; // every name asked for
    std::vector<HWND> taken;           // the controls whose names were taken
    std::vector<HWND> cleared;         // in the order taken back
    bool clearedAWindowGone = false;   // a name was taken back after its control went

    bool SetName(HWND control, const std::string& name) override {
        EXPECT_EQ(named.count(control), 0u) << name << " named twice";
        named[control] = name;
        const bool took = m_forward != nullptr ? m_forward->SetName(control, name) : m_takes;
        if (took) {
            taken.push_back(control);
        }
        return took;
    }
    void ClearName(HWND control) override {
        clearedAWindowGone = clearedAWindowGone || IsWindow(control) == FALSE;
        cleared.push_back(control);
        if (m_forward != nullptr) {
            m_forward->ClearName(control);
        }
    }

private:
    win32_view::NameAnnotations* m_forward;
    bool m_takes;
};

// What the system's accessibility interface of the control's client area says of it.
struct Reading {
    bool answered = false;
    std::string name;
    long role = 0;
    long state = 0;
};

std::string Narrowed(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string narrowed(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    if (size > 0) {
        WideCharToMultiByte(CP_ACP, 0, text, -1, narrowed.data(), size, nullptr, nullptr);
    }
    narrowed.resize(narrowed.size() - 1);
    return narrowed;
}

Reading Read(HWND control) {
    Reading reading;
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))) ||
        object == nullptr) {
        return reading;
    }
    reading.answered = true;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    if (object->get_accName(self, &name) == S_OK && name != nullptr) {
        reading.name = Narrowed(name);
    }
    SysFreeString(name);
    VARIANT value{};
    if (SUCCEEDED(object->get_accRole(self, &value)) && value.vt == VT_I4) {
        reading.role = value.lVal;
    }
    VariantClear(&value);
    if (SUCCEEDED(object->get_accState(self, &value)) && value.vt == VT_I4) {
        reading.state = value.lVal;
    }
    VariantClear(&value);
    object->Release();
    return reading;
}

class Win32ControlNamesTest : public ::testing::Test {
protected:
    HWND Control(int id) const { return GetDlgItem(host.TopWindow(), id); }
    void PostEscape() const { PostMessageA(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0); }
    INT_PTR Run(std::vector<TimerScript::Step> steps) {
        TimerScript script(std::move(steps));
        const INT_PTR result = dialog.DoModal();
        EXPECT_TRUE(script.Finished());
        return result;
    }

    RecordedNames names;
    win32_view::Win32ModalHost host{names};
    ui::ScopedModalHost scoped{host};
    CDialog dialog{kTemplate};
};

TEST_F(Win32ControlNamesTest, EveryControlIsGivenTheNameItsPlaceGivesItUntilTheWindowGoes) {
    std::vector<HWND> controls;
    Run({[&] {
        for (HWND child = GetWindow(host.TopWindow(), GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            controls.push_back(child);
        }
        for (const NamedControl& control : kNamedControls) {
            SCOPED_TRACE(control.name);
            ASSERT_EQ(names.named.count(Control(control.id)), 1u);
            EXPECT_EQ(names.named[Control(control.id)], control.name);
            EXPECT_EQ(names.named[Control(control.id)], DerivedName(control.id));
        }
        EXPECT_TRUE(names.cleared.empty());
        PostEscape();
    }});
    EXPECT_EQ(controls.size(), kTemplate.controls.size());
    EXPECT_EQ(names.named.size(), controls.size());
    // Taken back, each once, while its control still stood: the system may give its
    // handle to another window afterwards.
    std::sort(controls.begin(), controls.end());
    std::sort(names.cleared.begin(), names.cleared.end());
    EXPECT_EQ(names.cleared, controls);
    EXPECT_FALSE(names.clearedAWindowGone);
}

TEST_F(Win32ControlNamesTest, ANameTheServiceRefusesIsNotTakenBackAndTheDialogWorksOn) {
    RecordedNames refusing(nullptr, false);
    win32_view::Win32ModalHost refusingHost(refusing);
    const ui::ScopedModalHost refused(refusingHost);
    const INT_PTR result = Run({[&] {
        const HWND use = GetDlgItem(refusingHost.TopWindow(), kUse);
        SendMessageA(use, BM_CLICK, 0, 0);
        EXPECT_EQ(SendMessageA(use, BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_EQ(ui::StateOf(dialog).Find(kUse)->check, BST_CHECKED);
        PostMessageA(GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
    }});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(refusing.named.size(), kTemplate.controls.size());
    EXPECT_TRUE(refusing.cleared.empty());
    EXPECT_TRUE(names.named.empty());
}

// Through the system's own service and accessibility interface, as a screen reader asks.
TEST_F(Win32ControlNamesTest, AScreenReaderReadsTheGivenNames) {
    win32_view::SystemNameAnnotations system;
    RecordedNames forwarded(&system);
    win32_view::Win32ModalHost systemHost(forwarded);
    const ui::ScopedModalHost scopedSystem(systemHost);
    std::map<int, Reading> readings;
    Run({[&] {
        for (const NamedControl& control : kNamedControls) {
            readings[control.id] = Read(GetDlgItem(systemHost.TopWindow(), control.id));
        }
        PostMessageA(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
    }});
    for (const NamedControl& control : kNamedControls) {
        EXPECT_TRUE(readings[control.id].answered) << control.name;
    }
    if (forwarded.taken.empty()) {
        // Wine 8's service refuses every name (E_NOTIMPL).
        GTEST_SKIP() << "the system's annotation service took no name: the controls keep the "
                        "names the system gives them";
    }
    for (const NamedControl& control : kNamedControls) {
        EXPECT_EQ(readings[control.id].name, control.name);
    }
}

// Check boxes and radio buttons are the system's own, and report their kind and check
// mark themselves, as the dialog sets it.
TEST_F(Win32ControlNamesTest, AScreenReaderReadsTheKindAndCheckMarkOfButtons) {
    std::map<int, Reading> before;
    std::map<int, Reading> after;
    Run({
        [&] {
            for (const int id : {int{kUse}, int{kLate}}) {
                before[id] = Read(Control(id));
            }
            static_cast<CButton*>(dialog.GetDlgItem(kUse))->SetCheck(BST_CHECKED);
            dialog.CheckRadioButton(kLate, kLate, kLate);
        },
        [&] {
            for (const int id : {int{kUse}, int{kLate}}) {
                after[id] = Read(Control(id));
            }
            PostEscape();
        },
    });
    ASSERT_TRUE(before[kUse].answered);
    if (before[kUse].role == ROLE_SYSTEM_CLIENT) {
        // Wine 8 has no accessible object of its own for buttons.
        GTEST_SKIP() << "the system reads buttons as plain client areas, without their kind "
                        "or check mark";
    }
    EXPECT_EQ(before[kUse].role, ROLE_SYSTEM_CHECKBUTTON);
    EXPECT_EQ(before[kLate].role, ROLE_SYSTEM_RADIOBUTTON);
    for (const int id : {int{kUse}, int{kLate}}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(before[id].state & STATE_SYSTEM_CHECKED, 0);
        EXPECT_NE(after[id].state & STATE_SYSTEM_CHECKED, 0);
    }
}

} // namespace

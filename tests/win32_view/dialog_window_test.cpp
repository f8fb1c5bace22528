// Real input to real dialog windows reaches the dialog's entry points, and the windows
// show what the dialog made of it: each test runs a dialog modally under the Win32 host
// and acts on it from inside its loop, as a user's input arrives there.
#include "win32_view/win32_modal_host.h"

#include "tests/ui/view_test_dialog.h"
#include "tests/win32_view/timer_script.h"
#include "ui/paint_dc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

using qmtest::TimerScript;

// The test dialog as a program's main window: an icon it shows while minimised, and its
// About command opening a dialog of its own.
class WindowDialog : public qmtest::ViewTestDialog {
public:
    static constexpr ui::Icon kIcon{128};
    // Set only by a paint while minimised, so it stays empty until then. The minimise test
    // compares its size with what the system reports.
    CRect paintedClient;

protected:
    // The base class sets itself up first, and its answer is dropped in favour of TRUE. Both
    // SetIcon calls pass the handle that OnPaint draws.
    BOOL OnInitDialog() override {
        qmtest::ViewTestDialog::OnInitDialog();
        SetIcon(kIcon, TRUE);
        SetIcon(kIcon, FALSE);
        return TRUE;
    }
    // Handles only the About command itself. Everything else, such as SC_CLOSE or SC_MINIMIZE,
    // must go on to the base class, or the tests that close and minimise through system commands
    // would have no effect.
    void OnSysCommand(UINT id, LPARAM param) override {
        // The system uses the low four bits of a WM_SYSCOMMAND id for itself, so they are masked
        // off before comparing. The full id is what gets recorded.
        if ((id & 0xFFF0) == qmtest::kTestAboutCommand) {
            systemCommands.push_back(id);
            qmtest::TestDialog about;
            // DoModal returns only when the nested dialog has ended, so nestedResult keeps its old
            // value while that dialog is open.
            nestedResult = about.DoModal();
            return;
        }
        qmtest::ViewTestDialog::OnSysCommand(id, param);
    }
    // Draws only while the window is minimised; at any other time it leaves before a CPaintDC is
    // made.
    void OnPaint() override {
        if (IsIconic() == FALSE) {
            return;
        }
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc().window), 0);
        GetClientRect(&paintedClient);
        // Centres the icon, with an odd leftover pixel going to the left or top. With a 32-pixel
        // icon, a client width of 36 gives (36 - 32 + 1) / 2 = 2, and 37 gives 3.
        dc.DrawIcon((paintedClient.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2,
                    (paintedClient.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2, kIcon);
    }
};

class Win32DialogTest : public ::testing::Test {
protected:
    // Asks the host afresh each time, so the answer changes while a nested dialog is open. A test
    // that needs the outer window must keep its handle beforehand.
    HWND Top() const { return host.TopWindow(); }
    HWND Control(int id) const { return GetDlgItem(Top(), id); }
    // A key as the keyboard sends it: to the window that has the focus.
    void PostKey(WPARAM key) const {
        // Posted rather than sent, so the key passes through the running message loop as a real
        // one does. The step returns before the key is handled, and its effect can be checked only
        // in a later step.
        const HWND focus = GetFocus();
        PostMessageA(focus != nullptr ? focus : Top(), WM_KEYDOWN, key, 0);
    }
    // BM_CLICK is sent, so this returns only after the dialog has handled the click. When the
    // button opens a modal window, that means after the window has closed, and the following steps
    // run inside this call.
    void ClickButton(int id) const { SendMessageA(Control(id), BM_CLICK, 0, 0); }
    // A mouse click into a control that is not a button.
    void ClickInto(int id) const {
        SendMessageA(Control(id), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        SendMessageA(Control(id), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    }
    // Holds up to 127 characters and cuts off longer text. The zeroed buffer makes a failed read
    // come back as an empty string.
    std::string Text(HWND hwnd) const {
        char text[128] = {};
        GetWindowTextA(hwnd, text, sizeof text);
        return text;
    }
    // The real focus is on the control the dialog has it on.
    void ExpectFocusShown() const {
        EXPECT_EQ(GetFocus(), Control(dialog.FocusId())) << "dialog focus " << dialog.FocusId();
    }
    // Runs the dialog to its end with the steps fed in by timer. A dialog that ends early leaves
    // steps unrun, which fails the Finished check.
    INT_PTR Run(std::vector<TimerScript::Step> steps) {
        // The script must exist before DoModal, which blocks until the dialog ends; from then on
        // only its timer gives the test a turn. One script runs at a time, because the tick
        // function finds it through a single global pointer.
        TimerScript script(std::move(steps));
        const INT_PTR result = dialog.DoModal();
        EXPECT_TRUE(script.Finished());
        return result;
    }

    // The order of these members matters: the host is built before the scope that is given it, and
    // destruction runs backwards, so the dialog goes first and the host last.
    win32_view::Win32ModalHost host;
    ui::ScopedModalHost scoped{host};
    WindowDialog dialog;
};

TEST_F(Win32DialogTest, AClickOnACheckboxTogglesItOnce) {
    const INT_PTR result = Run({
        [&] { ClickButton(qmtest::kCheck); },
        [&] {
            EXPECT_EQ(ui::StateOf(dialog).Find(qmtest::kCheck)->check, BST_CHECKED);
            EXPECT_EQ(SendMessageA(Control(qmtest::kCheck), BM_GETCHECK, 0, 0), BST_CHECKED);
            // The state alone could not show an extra pair of toggles, since three clicks also end
            // checked. Counting the notifications pins it to exactly one.
            EXPECT_EQ(std::count(dialog.commands.begin(), dialog.commands.end(),
                                 std::pair{int{qmtest::kCheck}, BN_CLICKED}),
                      1);
            ExpectFocusShown();
            PostKey(VK_ESCAPE);
        },
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(Win32DialogTest, ADigitsOnlyFieldRefusesALetterAndTakesDigits) {
    Run({
        [&] {
            ClickInto(qmtest::kEdit);
            EXPECT_EQ(dialog.FocusId(), qmtest::kEdit);
            ExpectFocusShown();
            // The characters go straight to the control. The dialog keeps 4, refuses x and keeps
            // 2, so its own text and the window's must both read 42.
            for (const char ch : std::string("4x2")) {
                SendMessageA(Control(qmtest::kEdit), WM_CHAR, static_cast<WPARAM>(ch), 0);
            }
            EXPECT_EQ(ui::StateOf(dialog).Find(qmtest::kEdit)->text, "42");
            EXPECT_EQ(Text(Control(qmtest::kEdit)), "42");
            // Whatever reaches the control past the dialog is undone.
            SetWindowTextA(Control(qmtest::kEdit), "abc");
            EXPECT_EQ(Text(Control(qmtest::kEdit)), "42");
            PostKey(VK_ESCAPE);
        },
    });
}

TEST_F(Win32DialogTest, TabMovesTheFocusAsTheDialogSaysAndTheDefaultButtonFollows) {
    std::vector<int> visited;
    std::vector<TimerScript::Step> steps;
    steps.push_back([&] {
        visited.push_back(dialog.FocusId());
        ExpectFocusShown();
        // WM_TIMER is delivered only when no posted message is waiting, so the Tab has been
        // handled by the time the next step runs.
        PostKey(VK_TAB);
    });
    for (int i = 0; i < 8; ++i) {
        // The captures are by reference and the steps run after this loop is over, so a step must
        // not use i. The other locals live until Run returns.
        steps.push_back([&] {
            ExpectFocusShown();
            visited.push_back(dialog.FocusId());
            // An index into Controls(), not a control id, and negative when there is no default
            // button. That is why it is tested before it is used as a subscript.
            const int shown = ui::StateOf(dialog).DefaultButtonIndex();
            for (const int id : {int{qmtest::kButton}, IDOK, IDCANCEL}) {
                // The button type is a value within the masked bits, not a flag, so the mask is
                // applied and the whole value compared. Exactly the button the dialog names may
                // look like the default.
                const auto style = GetWindowLongPtrA(Control(id), GWL_STYLE) & BS_TYPEMASK;
                const bool isDefault =
                    shown >= 0 && ui::StateOf(dialog).Controls()[shown].id() == id;
                EXPECT_EQ(style, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) << id;
            }
            PostKey(VK_TAB);
        });
    }
    steps.push_back([&] { PostKey(VK_ESCAPE); });
    Run(std::move(steps));
    // Guards the subscripts below. A full run records nine stops: the initial focus and one after
    // each of eight Tabs.
    ASSERT_GE(visited.size(), 3u);
    EXPECT_EQ(visited[0], qmtest::kCheck);
    EXPECT_EQ(visited[1], qmtest::kEdit);
    // The place of this button in the order is left open; it only has to be reached within the
    // eight Tabs.
    EXPECT_NE(std::find(visited.begin(), visited.end(), int{qmtest::kButton}), visited.end());
}

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
struct EndKey {
    const char* name;
    WPARAM key;
    INT_PTR result;
};

// Named in the test's name and in its messages.
void PrintTo(const EndKey& endKey, std::ostream* out) {
    *out << endKey.name;
}

class Win32DialogEndKeyTest : public Win32DialogTest,
                              public ::testing::WithParamInterface<EndKey> {};

TEST_P(Win32DialogEndKeyTest, EndsTheLoopWithItsResult) {
    const INT_PTR result = Run({[&] { PostKey(GetParam().key); }});
    EXPECT_EQ(result, GetParam().result);
    // Once the loop has ended the host must have no window left on top.
    EXPECT_EQ(Top(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keys, Win32DialogEndKeyTest,
                         ::testing::Values(EndKey{"Enter", VK_RETURN, IDOK},
                                           EndKey{"Esc", VK_ESCAPE, IDCANCEL}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Win32DialogTest, ANestedDialogDisablesItsOwnerAndGivesItBack) {
    // Must be set before Run, because the first step already clicks the button.
    dialog.buttonOpens = qmtest::ViewTestDialog::ButtonOpens::NestedDialog;
    HWND outer = nullptr;
    Run({
        [&] {
            outer = Top();
            // Does not return until the nested dialog closes, so the next step runs inside this
            // one. The outer handle is therefore taken before the click.
            ClickButton(qmtest::kButton);
        },
        [&] {
            EXPECT_NE(Top(), outer);
            EXPECT_EQ(GetWindow(Top(), GW_OWNER), outer);
            EXPECT_FALSE(IsWindowEnabled(outer));
            // Goes to the nested dialog, which has the focus. Once it closes, the click in the
            // first step returns and the third step runs in the outer loop again.
            PostKey(VK_ESCAPE);
        },
        [&] {
            EXPECT_EQ(Top(), outer);
            EXPECT_TRUE(IsWindowEnabled(outer));
            EXPECT_EQ(dialog.nestedResult, IDCANCEL);
            PostKey(VK_ESCAPE);
        },
    });
}

TEST_F(Win32DialogTest, AMessageBoxIsOwnedByItsDialogAndGivesItsAnswer) {
    HWND outer = nullptr;
    Run({
        [&] {
            outer = Top();
            ClickButton(qmtest::kButton);
        },
        [&] {
            // Found by walking this thread's windows for one that is visible and enabled. The
            // owner is disabled while the box is up, so it is passed over.
            const HWND box = qmtest::ActiveDialog();
            // A failed ASSERT leaves only this step, not the test. The script carries on, and its
            // idle limit closes whatever stays open.
            ASSERT_NE(box, nullptr);
            EXPECT_NE(box, outer);
            EXPECT_EQ(GetWindow(box, GW_OWNER), outer);
            EXPECT_FALSE(IsWindowEnabled(outer));
            // The command the box's OK button would send, posted so that this step can return
            // before the box ends.
            PostMessageA(box, WM_COMMAND, IDOK, 0);
        },
        [&] {
            EXPECT_EQ(dialog.boxAnswer, IDOK);
            EXPECT_TRUE(IsWindowEnabled(outer));
            PostKey(VK_ESCAPE);
        },
    });
}

TEST_F(Win32DialogTest, TheProgramsSystemMenuItemIsInTheRealMenuAndOpensItsDialog) {
    HWND outer = nullptr;
    Run({
        [&] {
            outer = Top();
            // FALSE asks for the window's own copy of the menu. TRUE would reset it to the
            // standard one and lose the added item.
            const HMENU menu = GetSystemMenu(outer, FALSE);
            ASSERT_NE(menu, nullptr);
            const int count = GetMenuItemCount(menu);
            // The checks below read the last item and the separator before it, at count - 1 and
            // count - 2.
            ASSERT_GE(count, 2);
            EXPECT_EQ(GetMenuItemID(menu, count - 1), qmtest::kTestAboutCommand);
            char text[64] = {};
            GetMenuStringA(menu, static_cast<UINT>(count - 1), text, sizeof text, MF_BYPOSITION);
            EXPECT_STREQ(text, "&About Test...");
            EXPECT_NE(
                GetMenuState(menu, static_cast<UINT>(count - 2), MF_BYPOSITION) & MF_SEPARATOR, 0u);
            SendMessageA(outer, WM_SYSCOMMAND, qmtest::kTestAboutCommand, 0);
        },
        [&] {
            EXPECT_NE(Top(), outer);
            EXPECT_EQ(GetWindow(Top(), GW_OWNER), outer);
            PostKey(VK_ESCAPE);
        },
        [&] {
            // Compares the whole list, so a command delivered twice fails as well.
            EXPECT_EQ(dialog.systemCommands, std::vector<UINT>{qmtest::kTestAboutCommand});
            EXPECT_EQ(dialog.nestedResult, IDCANCEL);
            SendMessageA(outer, WM_SYSCOMMAND, SC_CLOSE, 0);
        },
    });
    EXPECT_EQ(ui::StateOf(dialog).Result(), IDCANCEL);
}

TEST_F(Win32DialogTest, AMinimisedWindowPaintsTheIconWhereTheDialogSays) {
    Run({
        [&] { SendMessageA(Top(), WM_SYSCOMMAND, SC_MINIMIZE, 0); },
        [&] {
            EXPECT_TRUE(IsIconic(Top()));
            EXPECT_TRUE(ui::StateOf(dialog).IsIconic());
            // Sent directly, so OnPaint has run when the call returns and the paint record can be
            // read at once.
            SendMessageA(Top(), WM_PAINT, 0, 0);
            const ui::PaintRecord& paint = ui::StateOf(dialog).LastPaint();
            EXPECT_TRUE(paint.backgroundErased);
            EXPECT_TRUE(paint.iconDrawn);
            // Where the client area the system reports puts it.
            RECT client{};
            GetClientRect(Top(), &client);
            EXPECT_EQ(dialog.paintedClient.Width(), client.right - client.left);
            EXPECT_EQ(dialog.paintedClient.Height(), client.bottom - client.top);
            // A client rectangle starts at 0, so its right edge is also its width.
            EXPECT_EQ(paint.x, (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2);
            EXPECT_EQ(paint.y, (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2);
            SendMessageA(Top(), WM_SYSCOMMAND, SC_RESTORE, 0);
        },
        [&] {
            EXPECT_FALSE(IsIconic(Top()));
            EXPECT_FALSE(ui::StateOf(dialog).IsIconic());
            PostKey(VK_ESCAPE);
        },
    });
}

TEST_F(Win32DialogTest, LosingTheKeyboardToAnotherWindowRunsTheFieldsFocusLossRule) {
    HWND other = nullptr;
    Run({
        [&] {
            ClickInto(qmtest::kEdit);
            for (const char ch : std::string("250")) {
                SendMessageA(Control(qmtest::kEdit), WM_CHAR, static_cast<WPARAM>(ch), 0);
            }
            // Belongs to this thread, as SetActiveWindow requires, and has no owner, so closing
            // the dialog would not remove it. The last step destroys it.
            other = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                    nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
            SetActiveWindow(other);
        },
        [&] {
            EXPECT_FALSE(ui::StateOf(dialog).IsActive());
            // The typed 250 has become 100 through the loss of activation alone; no key or click
            // in the dialog caused it.
            EXPECT_EQ(Text(Control(qmtest::kEdit)), "100");
            SetActiveWindow(Top());
        },
        [&] {
            EXPECT_TRUE(ui::StateOf(dialog).IsActive());
            EXPECT_EQ(dialog.FocusId(), qmtest::kEdit);
            ExpectFocusShown();
            DestroyWindow(other);
            PostKey(VK_ESCAPE);
        },
    });
}

} // namespace

#include "main_dlg_fixture.h"
#include "tests/support/edition_handed.h"

namespace qmtest {
namespace {

TEST_F(MainDlgTest, TheSystemMenuGetsTheAboutItemAndTheWindowItsIcon) {
    run([&](CMainDlg& d) {
        CMenu* menu = d.GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->Items().size(), 2u);
        EXPECT_EQ(menu->Items()[0].flags, MF_SEPARATOR);
        EXPECT_EQ(menu->Items()[1].text, "&About Quellmark...");
        EXPECT_EQ(menu->Items()[1].id, 16u);
        EXPECT_EQ(ui::StateOf(d).GetIcon(TRUE), ui::Icon{128});
        EXPECT_EQ(ui::StateOf(d).GetIcon(FALSE), ui::Icon{128});
        ui::InputTo(d).PressEsc();
    });
}

TEST_F(MainDlgTest, SystemCommandsSixteenToThirtyOneOpenTheAboutBox) {
    for (UINT id : {16u, 17u, 24u, 31u, 32u, 0u}) {
        SCOPED_TRACE(id);
        qmtest::ResetTheSettings();
        ScriptedHost local;
        CMainDlg d;
        bool aboutSeen = false;
        local.Then([&](CDialog&) {
            EXPECT_TRUE(ui::InputTo(d).SysCommand(id));
            EXPECT_TRUE(ui::StateOf(d).AcceptsInput());
            ui::InputTo(d).PressEsc();
        });
        local.Then([&](CDialog& about) {
            aboutSeen = true;
            EXPECT_EQ(ui::StateOf(about).Caption(), "About Quellmark for OP");
            EXPECT_FALSE(ui::StateOf(d).AcceptsInput())
                << "the main window waits for the about box";
            EXPECT_TRUE(ui::InputTo(about).PressEnter());
        });
        EXPECT_EQ(d.DoModal(), IDCANCEL);
        EXPECT_EQ(aboutSeen, id >= 16 && id <= 31);
    }
}

TEST_F(MainDlgTest, TheMinimisedIconIsCentredInTheClientArea) {
    const struct {
        int width;
        int height;
        int icon;
        int x;
        int y;
    } cases[] = {{36, 36, 32, 2, 2},
                 {35, 35, 32, 2, 2},
                 {20, 36, 32, -5, 2},
                 {32, 32, 32, 0, 0},
                 {100, 50, 16, 42, 17}};
    for (const auto& c : cases) {
        const CPoint at =
            CMainDlg::MinimizedIconPosition(CRect{0, 0, c.width, c.height}, c.icon, c.icon);
        EXPECT_EQ(at.x, c.x) << c.width;
        EXPECT_EQ(at.y, c.y) << c.height;
    }
}

TEST_F(MainDlgTest, OnlyAMinimisedWindowDrawsItsOwnIcon) {
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.SetClientSize(36, 36);
        ASSERT_TRUE(user.Paint());
        EXPECT_FALSE(ui::StateOf(d).LastPaint().iconDrawn);
        ASSERT_TRUE(user.SysCommand(SC_MINIMIZE));
        ASSERT_TRUE(user.Paint());
        EXPECT_TRUE(ui::StateOf(d).LastPaint().backgroundErased);
        EXPECT_TRUE(ui::StateOf(d).LastPaint().iconDrawn);
        EXPECT_EQ(ui::StateOf(d).LastPaint().icon, ui::Icon{128});
        EXPECT_EQ(ui::StateOf(d).LastPaint().x, 2);
        EXPECT_EQ(ui::StateOf(d).LastPaint().y, 2);
        EXPECT_EQ(d.OnQueryDragIcon(), ui::Icon{128});
        user.PressEsc();
    });
}

} // namespace
} // namespace qmtest

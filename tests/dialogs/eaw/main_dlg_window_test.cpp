// The EAW main dialog as the program's window: its template, its bindings, its About item
// and about box, and its icon.
#include "../binding_order.h"
#include "../change_log.h"
#include "eaw_fixture.h"

#include <set>

namespace qmtest {
namespace {

using namespace res::eaw;

// The log sees a binding only when it changes its control, so every bound member first gets a
// value that differs from what is shown. UpdateData(FALSE) then copies members to controls, and
// the ids logged give the order of the bindings.
TEST_F(MainDlgTest, ShowingVisitsTheBindingsInTheirOrder) {
    run([&](CMainDlg& d) {
        // Values the controls do not show yet, so that each binding changes its control.
        d.m_battleship = d.m_carrier = d.m_destroyer = d.m_dreadnought = 0;
        d.m_frigate = d.m_heavyBattlecruiser = d.m_heavyCruiser = d.m_lightCruiser = 0;
        d.m_newHeavyCruiser = d.m_warDestroyer = 0;
        d.m_federation = d.m_gorn = d.m_hydran = d.m_isc = d.m_klingon = 0;
        d.m_lyran = d.m_mirak = d.m_monster = d.m_unalignedPirates = d.m_romulan = 0;
        d.m_difficulty = 2.5f;
        d.m_raceMode = "Mixed";
        d.m_aiIntelligence = 2;
        d.m_forceEraCreated = 0;
        ChangeLog log(d);
        ui::StateOf(d).SetObserver(&log);
        ASSERT_TRUE(d.UpdateData(FALSE));
        // The log is a local of this callback, so it is detached before it goes out of scope and
        // before Esc closes the dialog.
        ui::StateOf(d).SetObserver(nullptr);
        std::vector<int> expected(std::begin(kSharedBindingOrder), std::end(kSharedBindingOrder));
        // This edition's own three bindings come after the whole shared list.
        expected.insert(expected.end(),
                        {IDC_RACE_MODE, IDC_AI_INTELLIGENCE, IDC_FORCE_ERA_CREATED});
        EXPECT_EQ(log.ids, expected);
        EXPECT_EQ(d.m_eraMiddle.GetDlgCtrlID(), IDC_ERA_MIDDLE) << "attached to its radio button";
        ui::InputTo(d).PressEsc();
    });
}

// Two Tabs go forward and two with the argument true go back, so the order is checked in both
// directions.
TEST_F(MainDlgTest, TabFromTheSliderVisitsTheMultiplierThenTheAiList) {
    run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        ASSERT_EQ(d.FocusId(), IDC_DIFFICULTY_SLIDER) << "the slider has the focus first";
        ASSERT_TRUE(user.PressTab());
        EXPECT_EQ(d.FocusId(), IDC_MULTIPLIER);
        ASSERT_TRUE(user.PressTab());
        EXPECT_EQ(d.FocusId(), IDC_AI_INTELLIGENCE);
        ASSERT_TRUE(user.PressTab(true));
        ASSERT_TRUE(user.PressTab(true));
        EXPECT_EQ(d.FocusId(), IDC_DIFFICULTY_SLIDER);
        user.PressEsc();
    });
}

// The ids are gathered from the template itself, without opening the dialog. An id that belongs
// only to the other edition, such as the race boxes 1049 to 1056, would make the set differ.
TEST_F(MainDlgTest, TheTemplateHasNoControlOfTheOpEdition) {
    std::set<int> ids;
    for (const ui::ControlTemplate& c : ui::StateOf(dialog).Template().controls) {
        // Labels may share IDC_STATIC, so they are left out; for the rest, a failed insert reveals
        // an id used twice.
        if (c.id != IDC_STATIC) {
            EXPECT_TRUE(ids.insert(c.id).second) << "id " << c.id << " twice";
        }
    }
    // Numbers, not names: these are the ids the template holds, whatever its header calls them.
    const std::set<int> expected = {
        IDOK, IDCANCEL, 1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1012,
        1019, 1020,     1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1031, 1033, 1034, 1038,
        1039, 1040,     1041, 1042, 1043, 1044, 1045, 1046, 1047, 1048, 1057, 1058, 1059, 1060,
    };
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(ui::StateOf(dialog).Template().id, 102);
    EXPECT_FALSE(ui::StateOf(dialog).Template().IsResizable());
}

// Two callbacks are queued, one for each dialog in the order they open. The system command in the
// first opens the about box, which the second checks and closes with Enter; Esc then ends the main
// dialog, hence IDCANCEL.
TEST_F(MainDlgTest, TheSystemMenuOpensTheEawAboutBox) {
    // Without this flag the test would pass even if the about box never opened, since the checks
    // in the second callback would simply not run.
    bool aboutSeen = false;
    host.Then([&](CDialog& d) {
        ui::DialogInput& user = ui::InputTo(d);
        CMenu* menu = d.GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->Items().size(), 2u);
        EXPECT_EQ(menu->Items()[1].text, "&About Quellmark...");
        EXPECT_EQ(ui::StateOf(d).GetIcon(TRUE), ui::Icon{128});
        EXPECT_TRUE(user.SysCommand(16));
        user.PressEsc();
    });
    host.Then([&](CDialog& about) {
        aboutSeen = true;
        EXPECT_EQ(ui::StateOf(about).Caption(), "About Quellmark for EAW");
        EXPECT_EQ(ui::StateOf(about).Template().id, 100);
        EXPECT_TRUE(ui::InputTo(about).PressEnter());
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(aboutSeen);
}

} // namespace
} // namespace qmtest

#include "../binding_order.h"
#include "../change_log.h"
#include "dialogs/op/main_dlg.h"
#include "res/op/resource.h"
#include "tests/support/scripted_host.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using dialogs::op::CMainDlg;
using qmtest::ChangeLog;
using qmtest::kSharedBindingOrder;
using namespace res::op;

// The main dialog with only the framework's own initialisation, to look at its bindings
// apart from what its initial display does with the settings.
class BareMainDlg : public CMainDlg {
public:
    BOOL OnInitDialog() override { return CDialog::OnInitDialog(); }
};

TEST(MainDlgBindingsTest, ConstructionClearsEveryValue) {
    CMainDlg dialog;
    EXPECT_EQ(ui::StateOf(dialog).Template().id, 102);
    for (int value :
         {dialog.m_battleship, dialog.m_federation, dialog.m_monster, dialog.m_primeIndustries,
          dialog.m_x1OddsBoost, dialog.m_enhancedShiplist, dialog.m_forceEraCreated}) {
        EXPECT_EQ(value, 0);
    }
    EXPECT_EQ(dialog.m_difficulty, 0.0f);
    EXPECT_TRUE(dialog.m_raceMode.empty());
    EXPECT_EQ(dialog.m_aiIntelligence, -1);
    EXPECT_EQ(dialog.m_hIcon, ui::Icon{128});
}

TEST(MainDlgBindingsTest, ShowingVisitsTheBindingsInTheirOrder) {
    qmtest::ScriptedHost host;
    BareMainDlg dialog;
    ASSERT_TRUE(dialog.Create());
    for (int* value : {&dialog.m_battleship,
                       &dialog.m_carrier,
                       &dialog.m_destroyer,
                       &dialog.m_dreadnought,
                       &dialog.m_federation,
                       &dialog.m_frigate,
                       &dialog.m_heavyBattlecruiser,
                       &dialog.m_heavyCruiser,
                       &dialog.m_lightCruiser,
                       &dialog.m_newHeavyCruiser,
                       &dialog.m_warDestroyer,
                       &dialog.m_gorn,
                       &dialog.m_hydran,
                       &dialog.m_isc,
                       &dialog.m_klingon,
                       &dialog.m_lyran,
                       &dialog.m_mirak,
                       &dialog.m_monster,
                       &dialog.m_unalignedPirates,
                       &dialog.m_romulan,
                       &dialog.m_orionCartel,
                       &dialog.m_beastRaiders,
                       &dialog.m_wyldeFireCombine,
                       &dialog.m_houseOfKorgath,
                       &dialog.m_tigerHeartCartel,
                       &dialog.m_camboro,
                       &dialog.m_syndicate,
                       &dialog.m_primeIndustries,
                       &dialog.m_x1OddsBoost,
                       &dialog.m_fighterLoadouts,
                       &dialog.m_enhancedShiplist,
                       &dialog.m_forceEraCreated}) {
        *value = 1;
    }
    dialog.m_difficulty = 2.5f;
    dialog.m_raceMode = "Single";
    dialog.m_aiIntelligence = 2;

    ChangeLog log(dialog);
    ui::StateOf(dialog).SetObserver(&log);
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    std::vector<int> expected(std::begin(kSharedBindingOrder), std::end(kSharedBindingOrder));
    expected.insert(expected.end(), {IDC_ORION_CARTEL, IDC_BEAST_RAIDERS, IDC_WYLDEFIRE_COMBINE,
                                     IDC_HOUSE_OF_KORGATH, IDC_TIGER_HEART_CARTEL, IDC_CAMBORO,
                                     IDC_SYNDICATE, IDC_PRIME_INDUSTRIES, IDC_X1_ODDS_BOOST,
                                     IDC_FIGHTER_LOADOUTS, IDC_ENHANCED_SHIPLIST, IDC_RACE_MODE,
                                     IDC_AI_INTELLIGENCE, IDC_FORCE_ERA_CREATED});
    EXPECT_EQ(log.ids, expected);
    EXPECT_EQ(ui::StateOf(dialog).Find(IDC_MULTIPLIER)->text, "2.5");
    EXPECT_EQ(ui::StateOf(dialog).Find(IDC_RACE_MODE)->text, "Single");
    EXPECT_EQ(ui::StateOf(dialog).Find(IDC_AI_INTELLIGENCE)->text, "Admiral");
}

TEST(MainDlgBindingsTest, ReadingTakesTheControlsAndLeavesTheRadioButtonsAlone) {
    qmtest::ScriptedHost host;
    BareMainDlg dialog;
    ui::DialogInput& user = ui::InputTo(dialog);
    ASSERT_TRUE(dialog.Create());
    ASSERT_TRUE(user.ChooseItem(IDC_RACE_MODE, 0));
    ASSERT_TRUE(user.Click(IDC_MONSTER));
    ASSERT_TRUE(user.Click(IDC_PRIME_INDUSTRIES));
    ASSERT_TRUE(user.Click(IDC_FORCE_ERA_CREATED));
    ASSERT_TRUE(user.ChooseItem(IDC_AI_INTELLIGENCE, 1));
    ASSERT_TRUE(user.Click(IDC_ERA_LATE));
    ASSERT_TRUE(user.Click(IDC_X1_LATE_ERA));
    dialog.GetDlgItem(IDC_MULTIPLIER)->SetWindowText("1.29");

    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_monster, 1);
    EXPECT_EQ(dialog.m_primeIndustries, 1);
    EXPECT_EQ(dialog.m_forceEraCreated, 1);
    EXPECT_EQ(dialog.m_federation, 0);
    EXPECT_EQ(dialog.m_raceMode, "Mixed");
    EXPECT_EQ(dialog.m_aiIntelligence, 1);
    EXPECT_EQ(dialog.m_difficulty, 1.29f);

    // The radio buttons have no values: neither direction touches them.
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_ERA_EARLY, IDC_ERA_USE_GAMES), IDC_ERA_LATE);
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_X1_NONE, IDC_X1_ADVANCED_ERA), IDC_X1_LATE_ERA);
    // The members attached to them answer for those controls.
    EXPECT_EQ(dialog.m_eraLate.GetCheck(), BST_CHECKED);
    EXPECT_EQ(dialog.m_x1LateEra.GetCheck(), BST_CHECKED);
    EXPECT_EQ(dialog.m_difficultySlider.GetDlgCtrlID(), IDC_DIFFICULTY_SLIDER);
    EXPECT_EQ(dialog.m_monsterOdds.GetDlgCtrlID(), IDC_MONSTER_ODDS);
    EXPECT_EQ(dialog.m_battleshipOdds.GetDlgCtrlID(), IDC_BATTLESHIP_ODDS);
}

TEST(MainDlgBindingsTest, TheOddsFieldsAreDigitsOnlyFields) {
    qmtest::ScriptedHost host;
    BareMainDlg dialog;
    ui::DialogInput& user = ui::InputTo(dialog);
    ASSERT_TRUE(dialog.Create());
    for (int id = IDC_BATTLESHIP_ODDS; id <= IDC_MONSTER_ODDS; ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(user.Focus(id));
        user.TypeText("x150");
        ASSERT_TRUE(user.PressTab());
        EXPECT_EQ(ui::StateOf(dialog).Find(id)->text, "100");
    }
}

} // namespace

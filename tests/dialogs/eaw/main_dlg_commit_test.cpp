// The EAW main dialog's OK and Reset Defaults, seen in the files they leave; what both
// editions do alike is tested in ../shared.
#include "eaw_fixture.h"

namespace qmtest {
namespace {

using namespace res::eaw;

TEST_F(MainDlgTest, AnEraOfTheOpEditionIsSavedAsLate) {
    for (const char* era : {"3", "4", "2", "9"}) {
        SCOPED_TRACE(era);
        runOn({std::string("era=") + era}, [&](CMainDlg& d) { ui::InputTo(d).PressEnter(); });
        EXPECT_EQ(scripts("era"), "2");
    }
    runOn({"era=0"}, [&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.Click(IDC_ERA_MIDDLE);
        user.PressEnter();
    });
    EXPECT_EQ(scripts("era"), "1");
}

TEST_F(MainDlgTest, TheEnhancedShiplistFlagIsCarriedToSaveWithoutAControl) {
    for (const char* stored : {"8", "0", "-1", "24"}) {
        SCOPED_TRACE(stored);
        runOn({std::string("ModSupport=") + stored},
              [&](CMainDlg& d) { ui::InputTo(d).PressEnter(); });
        EXPECT_EQ(scripts("ModSupport"), stored);
    }
}

TEST_F(MainDlgTest, TheForceEraCreatedCheckboxIsModSupportFlag16) {
    expectOnlyChecked({"ModSupport=16"}, std::array{CheckboxBit{IDC_FORCE_ERA_CREATED, 4}},
                      IDC_FORCE_ERA_CREATED);
    expectOnlyChecked({"ModSupport=8"}, std::array{CheckboxBit{IDC_FORCE_ERA_CREATED, 4}}, 0);
    tickAndConfirm({"ModSupport=8"}, IDC_FORCE_ERA_CREATED);
    EXPECT_EQ(scripts("ModSupport"), "24");
    tickAndConfirm({"ModSupport=-1"}, IDC_FORCE_ERA_CREATED);
    EXPECT_EQ(scripts("ModSupport"), "-17");
}

TEST_F(MainDlgTest, ResetDefaultsThenOKStoresTheDefaults) {
    writeScripts({"multiplier=2.5", "type=1", "rrace=0", "srace=7", "hull=0", "era=0",
                  "ModSupport=-1", "hullpercentA=0", "hullpercentC=-1"});
    WriteBytes(sfcPath(), "[UI]\r\nUIType=0\r\n");
    EXPECT_EQ(run([&](CMainDlg& d) {
                  ui::DialogInput& user = ui::InputTo(d);
                  user.Click(IDC_RESET_DEFAULTS);
                  EXPECT_EQ(text(d, IDC_MULTIPLIER), "1.7");
                  EXPECT_EQ(control(d, IDC_DIFFICULTY_SLIDER).pos, 70);
                  EXPECT_EQ(text(d, IDC_RACE_MODE), "Single");
                  EXPECT_EQ(control(d, IDC_AI_INTELLIGENCE).text, "Admiral");
                  EXPECT_EQ(d.GetCheckedRadioButton(IDC_ERA_EARLY, IDC_ERA_LATE), IDC_ERA_LATE);
                  EXPECT_FALSE(checked(d, IDC_FORCE_ERA_CREATED));
                  EXPECT_FALSE(checked(d, IDC_UNALIGNED_PIRATES) || checked(d, IDC_MONSTER));
                  EXPECT_EQ(text(d, IDC_MONSTER_ODDS), "10");
                  EXPECT_FALSE(enabled(d, IDC_MONSTER_ODDS));
                  EXPECT_EQ(scripts("multiplier"), "2.5") << "Reset saves nothing";
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(scripts("multiplier"), "1.70");
    EXPECT_EQ(scripts("type"), "0");
    EXPECT_EQ(scripts("rrace"), "255");
    EXPECT_EQ(scripts("srace"), "7") << "the Mixed set is not touched";
    EXPECT_EQ(scripts("hull"), "8184");
    EXPECT_EQ(scripts("hullpercentA"), "1093813840");
    EXPECT_EQ(scripts("hullpercentB"), "339160380");
    EXPECT_EQ(scripts("hullpercentC"), "657950");
    EXPECT_EQ(scripts("era"), "2");
    EXPECT_EQ(scripts("ModSupport"), std::to_string(-1 & ~8 & ~16));
    EXPECT_EQ(sfc("UIType"), "2");
}

} // namespace
} // namespace qmtest

// The EAW main dialog's OK, Reset Defaults and Cancel, seen in the files they leave.
#include "eaw_fixture.h"

#include "../odds_bytes.h"

namespace qmtest {
namespace {

using namespace res::eaw;

TEST_F(EawMainDlgTest, AnEraOfTheOpEditionIsSavedAsLate) {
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

TEST_F(EawMainDlgTest, TheEnhancedShiplistFlagIsCarriedToSaveWithoutAControl) {
    for (const char* stored : {"8", "0", "-1", "24"}) {
        SCOPED_TRACE(stored);
        runOn({std::string("ModSupport=") + stored},
              [&](CMainDlg& d) { ui::InputTo(d).PressEnter(); });
        EXPECT_EQ(scripts("ModSupport"), stored);
    }
}

TEST_F(EawMainDlgTest, TheForceEraCreatedCheckboxIsModSupportFlag16) {
    expectOnlyChecked({"ModSupport=16"}, std::array{CheckboxBit{IDC_FORCE_ERA_CREATED, 4}},
                      IDC_FORCE_ERA_CREATED);
    expectOnlyChecked({"ModSupport=8"}, std::array{CheckboxBit{IDC_FORCE_ERA_CREATED, 4}}, 0);
    tickAndConfirm({"ModSupport=8"}, IDC_FORCE_ERA_CREATED);
    EXPECT_EQ(scripts("ModSupport"), "24");
    tickAndConfirm({"ModSupport=-1"}, IDC_FORCE_ERA_CREATED);
    EXPECT_EQ(scripts("ModSupport"), "-17");
}

TEST_F(EawMainDlgTest, ResetDefaultsThenOKStoresTheDefaults) {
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

TEST_F(EawMainDlgTest, OKWithoutARaceSavesThenAsksForOne) {
    writeScripts({"rrace=1"});
    const INT_PTR result = run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.Click(IDC_FEDERATION);
        user.PressEnter();
        EXPECT_FALSE(ui::StateOf(d).IsEnded());
        EXPECT_EQ(scripts("rrace"), "0") << "saved before the race check";
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(host.Boxes()[0].text, "You must select at least one race to continue.");
        EXPECT_EQ(host.Boxes()[0].caption, "No race selected!");
        user.Click(IDC_UNALIGNED_PIRATES);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(scripts("rrace"), "256");
}

TEST_F(EawMainDlgTest, CancelWritesNothing) {
    writeScripts({"; the player's own comment", "type=0", "rrace=3"});
    const std::string before = ReadBytes(scriptsPath());
    const INT_PTR result = run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.ChooseItem(IDC_RACE_MODE, 0);
        user.Click(IDC_FEDERATION);
        user.Click(IDC_RESET_DEFAULTS);
        user.Close();
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(ReadBytes(scriptsPath()), before);
    EXPECT_FALSE(std::filesystem::exists(sfcPath()));
}

TEST_F(EawMainDlgTest, EachOddsFieldIsStoredInTheByteOfItsIndex) {
    // Mixed with the monster chosen, so that every odds field is open; 61 to 71, no two
    // alike and none a default.
    writeScripts({"type=1", "srace=513"});
    run([&](CMainDlg& d) {
        TypeEachOdds(d, kMainOddsFields, 61);
        ui::InputTo(d).PressEnter();
    });
    const char* const keys[] = {"hullpercentA", "hullpercentB", "hullpercentC"};
    ExpectEachOddsByte([&](const char* key) { return scripts(key); }, keys, kMainOddsFields, 61);
    EXPECT_EQ(OddsByte(scripts("hullpercentC"), 3), 0) << "index 11 belongs to no field";
}

} // namespace
} // namespace qmtest

// A main dialog's OK and Cancel, seen in the files they leave: what both editions do alike.
#include "edition_under_test.h"

#include "../odds_bytes.h"

namespace qmtest {
namespace {

TEST_F(MainDlgTest, OKWithoutARaceSavesThenAsksForOne) {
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
        EXPECT_EQ(host.Boxes()[0].type, MB_OK);
        user.Click(IDC_UNALIGNED_PIRATES);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(scripts("rrace"), OnlyBit(BitOf(kRaces, IDC_UNALIGNED_PIRATES)));
}

TEST_F(MainDlgTest, CancelWritesNothing) {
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

TEST_F(MainDlgTest, EachOddsFieldIsStoredInTheByteOfItsIndex) {
    // Mixed with the monster chosen, so that every odds field is open; 61 to 71, no two
    // alike and none a default.
    const std::string mixed =
        "srace=" + OnlyBits({BitOf(kRaces, IDC_FEDERATION), BitOf(kRaces, IDC_MONSTER)});
    writeScripts({"type=1", mixed.c_str()});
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

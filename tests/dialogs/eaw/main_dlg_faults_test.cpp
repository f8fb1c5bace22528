// The tests of the EAW main dialog that stage what only our Linux stand-ins can: a registry
// written whole, a write that fails at a chosen call, and the exact bytes our writer leaves;
// those both editions share are in ../shared.
#include "eaw_fixture.h"

#include "tests/platform/seam/test_seam.h"

namespace qmtest {
namespace {

using namespace res::eaw;

// A Mul_Vantora section as the OP program leaves it, with a key of another program.
const std::string kWrittenByOp = "[Mul_Vantora]\r\n"
                                 "multiplier=1.70\r\n"
                                 "type=0\r\n"
                                 "rrace=255\r\n"
                                 "srace=-1\r\n"
                                 "race=0\r\n"
                                 "hull=8184\r\n"
                                 "hullpercentA=1093813840\r\n"
                                 "hullpercentB=339160380\r\n"
                                 "hullpercentC=657950\r\n"
                                 "era=4\r\n"
                                 "X1EraSettings=2\r\n"
                                 "ModSupport=-1\r\n"
                                 "EnhHull=-1\r\n"
                                 "EnhhullpercentA=84017666\r\n"
                                 "EnhhullpercentB=1011222279\r\n"
                                 "EnhhullpercentC=506606140\r\n"
                                 "EnhhullpercentD=422062125\r\n"
                                 "EnhhullpercentE=84545285\r\n"
                                 "EnhRoles=-33584129\r\n"
                                 "EnhProductionAvailability=2\r\n"
                                 "Waves=3\r\n";

TEST_F(MainDlgTest, OKStraightAfterOpeningWithoutFilesWritesTheShownDefaults) {
    EXPECT_EQ(run([&](CMainDlg& d) { ui::InputTo(d).PressEnter(); }), IDOK);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"multiplier", "1.10"},
        {"type", "0"},
        {"rrace", "1023"}, // bits 0 to 9 of the -1 default, the set of "Single"
        {"srace", "-1"},
        {"race", "0"},
        {"hull", "8184"}, // bits 3 to 12
        {"hullpercentA", "1093813840"},
        {"hullpercentB", "339160380"},
        {"hullpercentC", "657950"},
        {"era", "2"},
        {"ModSupport", "-9"},
    };
    std::string file = "[Mul_Vantora]\r\n";
    for (const auto& [key, value] : expected) {
        file += key + "=" + value + "\r\n";
    }
    EXPECT_EQ(ReadBytes(scriptsPath()), file) << "these keys, in this order, and no other";
    EXPECT_EQ(sfc("UIType"), "0");
}

TEST_F(MainDlgTest, AFileOfTheOpEditionKeepsEveryLineTheEawEditionDoesNotOwn) {
    WriteBytes(scriptsPath(), kWrittenByOp);
    run([&](CMainDlg& d) {
        EXPECT_TRUE(checked(d, IDC_FORCE_ERA_CREATED));
        EXPECT_EQ(d.m_enhancedShiplist, 1);
        ui::InputTo(d).PressEnter();
    });
    std::string expected = kWrittenByOp;
    expected.replace(expected.find("era=4"), 5, "era=2");
    EXPECT_EQ(ReadBytes(scriptsPath()), expected)
        << "X1EraSettings, the enhanced keys and the other key stay byte for byte";
}

TEST_F(MainDlgTest, AfterAFailedLoadOKStoresLateAndNoAiLevel) {
    prefix.writeSystemReg("");
    const INT_PTR result = run([&](CMainDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        user.PressEnter();
        EXPECT_FALSE(ui::StateOf(d).IsEnded()) << "no race";
        user.PressEsc();
    });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(host.Boxes().size(), 3u);
    EXPECT_EQ(host.Boxes()[1].text.rfind("Error saving to scripts.ini; code ", 0), 0u);
    EXPECT_EQ(host.Boxes()[2].caption, "No race selected!");
    EXPECT_EQ(theSettings.GetEra(), 2) << "no era button selected";
    EXPECT_EQ(theSettings.GetUIType(), -1);
    EXPECT_FALSE(std::filesystem::exists(scriptsPath()));
}

TEST_F(MainDlgTest, TheOpEditionsRegistryEntryIsNotTheGame) {
    writeScripts({"multiplier=2.5"});
    prefix.writeSystemReg("WINE REGISTRY Version 2\n\n#arch=win32\n\n"
                          "[Software\\\\Taldren\\\\Starfleet Command Orion Pirates] 1734220800\n"
                          "\"Directory\"=\"C:\\\\Games\\\\EAW\"\n");
    run([&](CMainDlg& d) {
        EXPECT_EQ(text(d, IDC_MULTIPLIER), "0") << "nothing was loaded";
        ui::InputTo(d).PressEsc();
    });
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Error reading from scripts.ini; code 2.");
}

} // namespace
} // namespace qmtest

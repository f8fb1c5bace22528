// Which Wine prefix the program settles on before its main window: one found is used, among
// several the player chooses and the choice is offered first next time, with none the main
// dialog's read error says where the program looked.
#include "app/settings_app.h"
#include "app/wine_prefix_choice.h"
#include "editing/messages.h"
#include "platform/files/wine_paths.h"
#include "res/main_dialog_ids.h"
#include "res/prefix_chooser.h"
#include "settings/mission_settings.h"
#include "tests/support/edition_handed.h"
#include "tests/support/fake_home.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/scripted_host.h"
#include "ui/program_title.h"
#include "wine_prefixes/where_sought.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace qmtest {
namespace {

constexpr const char* kGame = "Starfleet Command Orion Pirates";

class WinePrefixChoiceTest : public ::testing::Test {
protected:
    WinePrefixChoiceTest() {
        qmtest::ResetTheSettings();
        ui::SetProgramTitle("QuellmarkOP");
        home.addPrefix(".wine");
        home.addPrefix(".local/share/Steam/steamapps/compatdata/2000/pfx");
        home.addPrefix(".local/share/bottles/bottles/Gaming");
    }
    std::string rememberedFile() const { return home.at(".config/quellmark/wine-prefixes.ini"); }

    FakeHome home;
    ScopedEnvironment environment{{{"HOME", home.path().string()},
                                   {"WINEPREFIX", std::nullopt},
                                   {"XDG_CONFIG_HOME", std::nullopt},
                                   {"XDG_DATA_HOME", std::nullopt},
                                   {"XDG_CACHE_HOME", std::nullopt}}};
    ScriptedHost host;
};

TEST_F(WinePrefixChoiceTest, TheOnlyPrefixWithTheGameIsUsedWithoutAQuestion) {
    FakeHome single;
    single.addPrefixWithoutGame(".wine");
    single.addPrefix(
        ".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/7/pfx");
    const wine_prefixes::SettledPrefix settled = app::SettleWinePrefix(single.search(), kGame);
    EXPECT_EQ(settled.start, wine_prefixes::PrefixStart::Settled);
    EXPECT_TRUE(host.Loops().empty());
    EXPECT_EQ(settled.prefix,
              single.at(".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/"
                        "compatdata/7/pfx"));
    EXPECT_EQ(platform::WinePrefixPath(), home.at(".wine")) << "in use only once the caller says";
    EXPECT_FALSE(std::filesystem::exists(single.at(".config/quellmark"))) << "nothing to remember";
    EXPECT_EQ(settled.searchNote, "");
}

TEST_F(WinePrefixChoiceTest, AmongSeveralThePlayersChoiceIsUsedRememberedAndOfferedFirst) {
    const std::string bottle = home.at(".local/share/bottles/bottles/Gaming");
    host.Then([](CDialog& d) {
        EXPECT_EQ(ui::StateOf(d).Find(IDC_PREFIX_LIST)->items.size(), 3u);
        EXPECT_EQ(ui::StateOf(d).Caption(), "QuellmarkOP: Choose a Wine Prefix");
        ui::InputTo(d).ChooseItem(IDC_PREFIX_LIST, 2);
        ui::InputTo(d).PressEnter();
    });
    wine_prefixes::SettledPrefix settled = app::SettleWinePrefix(home.search(), kGame);
    EXPECT_EQ(settled.start, wine_prefixes::PrefixStart::Settled);
    EXPECT_EQ(host.Loops(), std::vector<int>{IDD_PREFIX_CHOOSER});
    EXPECT_EQ(settled.prefix, bottle);
    EXPECT_NE(ReadBytes(rememberedFile()).find("Prefix=" + bottle), std::string::npos);

    host.Then([&](CDialog& d) {
        EXPECT_EQ(ui::StateOf(d).Find(IDC_PREFIX_LIST)->curSel, 0);
        EXPECT_EQ(ui::StateOf(d).Find(IDC_PREFIX_LIST)->items[0],
                  "Bottles, Gaming (C:\\Games\\OP)");
        EXPECT_EQ(ui::StateOf(d).Find(IDC_PREFIX_FOLDER)->text, bottle);
        EXPECT_EQ(ui::StateOf(d).Find(IDC_PREFIX_LIST)->items[1], "Wine, ~/.wine (C:\\Games\\OP)")
            << "the others keep their order";
        ui::InputTo(d).PressEnter();
    });
    settled = app::SettleWinePrefix(home.search(), kGame);
    EXPECT_EQ(settled.start, wine_prefixes::PrefixStart::Settled);
    EXPECT_EQ(settled.prefix, bottle);
}

TEST_F(WinePrefixChoiceTest, ACancelledChoiceUsesNoneAndRemembersNothing) {
    host.Then([](CDialog& d) {
        ui::InputTo(d).ChooseItem(IDC_PREFIX_LIST, 1);
        ui::InputTo(d).Click(IDCANCEL);
    });
    const wine_prefixes::SettledPrefix settled = app::SettleWinePrefix(home.search(), kGame);
    EXPECT_EQ(settled.start, wine_prefixes::PrefixStart::Cancelled);
    EXPECT_EQ(settled.prefix, "");
    EXPECT_FALSE(std::filesystem::exists(rememberedFile()));
}

TEST_F(WinePrefixChoiceTest, WinePrefixAloneDecidesWhenSet) {
    wine_prefixes::PrefixSearch search = home.search();
    search.winePrefix = home.at(".local/share/Steam/steamapps/compatdata/2000/pfx");
    const wine_prefixes::SettledPrefix settled = app::SettleWinePrefix(search, kGame);
    EXPECT_EQ(settled.start, wine_prefixes::PrefixStart::Settled);
    EXPECT_TRUE(host.Loops().empty()) << "no question";
    EXPECT_EQ(settled.prefix, *search.winePrefix);
}

TEST_F(WinePrefixChoiceTest, WithoutThePrefixTheReadErrorSaysWhereTheProgramLooked) {
    FakeHome empty;
    empty.addPrefixWithoutGame(".wine");
    host.Then([](CDialog& chooser) { ui::InputTo(chooser).PressEsc(); });
    const wine_prefixes::SettledPrefix settled = app::SettleWinePrefix(empty.search(), kGame);
    EXPECT_EQ(settled.start, wine_prefixes::PrefixStart::NotFound);
    EXPECT_EQ(settled.prefix, "");
    EXPECT_EQ(host.Loops(), std::vector<int>{IDD_PREFIX_CHOOSER})
        << "offered a way in, and declined";
    EXPECT_EQ(editing::ErrorReadingMessage(2, settled.searchNote),
              "Error reading from scripts.ini; code 2.\n\n" +
                  wine_prefixes::WhereTheGameIsSought());
    EXPECT_EQ(editing::ErrorSavingMessage(2), "Error saving to scripts.ini; code 2.");
}

TEST_F(WinePrefixChoiceTest, AWinePrefixWithoutTheGameIsNamedInTheReadError) {
    FakeHome other;
    other.addPrefixWithoutGame("empty");
    wine_prefixes::PrefixSearch search = other.search();
    search.winePrefix = other.at("empty");
    const wine_prefixes::SettledPrefix settled = app::SettleWinePrefix(search, kGame);
    EXPECT_EQ(settled.start, wine_prefixes::PrefixStart::NotFound);
    EXPECT_EQ(settled.searchNote, wine_prefixes::WhereTheGameIsSought() + "\n\nPassed over:\n- " +
                                      other.at("empty") + ": its registry does not hold the game");
}

// The whole start: the chooser comes before the main window, which then reads the chosen
// prefix's files.
class ProgramStartTest : public WinePrefixChoiceTest {
protected:
    ProgramStartTest() {
        for (const char* prefix : {".wine", ".local/share/bottles/bottles/Gaming"}) {
            WriteBytes(home.path() / prefix / "drive_c/Games/OP/Assets/Scripts/scripts.ini",
                       std::string("[Mul_Vantora]\r\nmultiplier=") +
                           (prefix[1] == 'w' ? "1.5" : "2.75") + "\r\n");
        }
    }
    CSettingsApp app;
};

TEST_F(ProgramStartTest, TheMainWindowOpensOnTheChosenPrefix) {
    std::string shown;
    host.Then([](CDialog& d) {
        ui::InputTo(d).ChooseItem(IDC_PREFIX_LIST, 2);
        ui::InputTo(d).PressEnter();
    });
    host.Then([&](CDialog& d) {
        shown = ui::StateOf(d).Find(IDC_MULTIPLIER)->text;
        ui::InputTo(d).PressEsc();
    });
    EXPECT_EQ(app.InitInstance(), FALSE);
    EXPECT_EQ(host.Loops(), (std::vector<int>{IDD_PREFIX_CHOOSER, 102}));
    EXPECT_EQ(shown, "2.75");
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(ProgramStartTest, CancellingTheChoiceEndsTheProgramWithoutItsMainWindow) {
    host.Then([](CDialog& d) { ui::InputTo(d).PressEsc(); });
    EXPECT_EQ(app.InitInstance(), FALSE);
    EXPECT_EQ(host.Loops(), std::vector<int>{IDD_PREFIX_CHOOSER});
}

TEST_F(ProgramStartTest, WithTheGameNowhereTheMainWindowSaysWhereItLooked) {
    FakeHome empty;
    ScopedEnvironment elsewhere{{{"HOME", empty.path().string()}}};
    host.Then([](CDialog& chooser) { ui::InputTo(chooser).PressEsc(); });
    host.Then([](CDialog& d) { ui::InputTo(d).PressEsc(); });
    EXPECT_EQ(app.InitInstance(), FALSE);
    EXPECT_EQ(host.Loops(), (std::vector<int>{IDD_PREFIX_CHOOSER, 102}));
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Error reading from scripts.ini; code 2.\n\n" +
                                        wine_prefixes::WhereTheGameIsSought());
}

// A copy no registry names (a launcher copied its files and never ran its installer): with
// no prefix found, the player points at the game's own folder; the main window loads and
// saves its files, and the next start uses it without a question.
TEST_F(ProgramStartTest, AGameFolderChosenByHandIsLoadedSavedAndUsedNextTime) {
    FakeHome empty;
    ScopedEnvironment elsewhere{{{"HOME", empty.path().string()}}};
    const std::filesystem::path game = empty.path() / "Games/Heroic/Starfleet Command OP";
    WriteBytes(game / "Assets/Scripts/scripts.ini",
               "; kept\r\n[Mul_Patrol]\r\nWaves=3\r\n[Mul_Vantora]\r\nmultiplier=2.5\r\n");
    host.AnswerFolderWith(game.string());
    host.Then([](CDialog& chooser) {
        EXPECT_TRUE(ui::InputTo(chooser).Click(IDC_PREFIX_CHOOSE_FOLDER));
    });
    std::string shown;
    host.Then([&](CDialog& d) {
        shown = ui::StateOf(d).Find(IDC_MULTIPLIER)->text;
        ui::InputTo(d).PressEnter();
    });
    EXPECT_EQ(app.InitInstance(), FALSE);
    EXPECT_EQ(host.Loops(), (std::vector<int>{IDD_PREFIX_CHOOSER, 102}));
    EXPECT_EQ(shown, "2.5");
    const std::string saved = ReadBytes(game / "Assets/Scripts/scripts.ini");
    EXPECT_EQ(
        saved.rfind("; kept\r\n[Mul_Patrol]\r\nWaves=3\r\n[Mul_Vantora]\r\nmultiplier=2.50\r\n", 0),
        0u)
        << saved;
    EXPECT_NE(ReadBytes(game / "sfc.ini").find("[UI]"), std::string::npos);
    EXPECT_NE(ReadBytes(empty.at(".config/quellmark/wine-prefixes.ini"))
                  .find("GameFolder=" + game.string()),
              std::string::npos);

    ScriptedHost next;
    CSettingsApp again;
    qmtest::ResetTheSettings();
    std::string shownAgain;
    next.Then([&](CDialog& d) {
        shownAgain = ui::StateOf(d).Find(IDC_MULTIPLIER)->text;
        ui::InputTo(d).PressEsc();
    });
    EXPECT_EQ(again.InitInstance(), FALSE);
    EXPECT_EQ(next.Loops(), std::vector<int>{102}) << "no question the second time";
    EXPECT_EQ(shownAgain, "2.5");
    EXPECT_TRUE(next.Boxes().empty());
}

// A GOG copy Heroic installed without the game's installer: no prefix's registry names it,
// but Heroic records its folder. The chooser offers it for the player to confirm, and the
// main window then opens on it.
TEST_F(ProgramStartTest, AFolderALauncherRecordsIsOfferedAndOpenedOnceConfirmed) {
    FakeHome heroic;
    // An hour and a half east of UTC, spelled out so that no zone database is needed.
    ScopedEnvironment elsewhere{
        {{"HOME", heroic.path().string()}, {"TZ", std::string("<+0130>-1:30")}}};
    heroic.write("Games/Heroic/Starfleet Command OP/Assets/Scripts/scripts.ini",
                 "[Mul_Vantora]\r\nmultiplier=1.75\r\n");
    // 2026-12-30 12:35:07 UTC.
    const timespec changed[2] = {{1798634107, 0}, {1798634107, 0}};
    ASSERT_EQ(::utimensat(
                  AT_FDCWD,
                  heroic.at("Games/Heroic/Starfleet Command OP/Assets/Scripts/scripts.ini").c_str(),
                  changed, 0),
              0);
    heroic.write(".config/heroic/gog_store/installed.json",
                 "{\"installed\": [{\"appName\": \"1207658887\", \"install_path\": "
                 "\"{home}/Games/Heroic/Starfleet Command OP\"}]}");
    std::vector<std::string> offered;
    std::string intro;
    host.Then([&](CDialog& chooser) {
        offered = ui::StateOf(chooser).Find(IDC_PREFIX_LIST)->items;
        intro = ui::StateOf(chooser).Find(IDC_PREFIX_INTRO)->text;
        EXPECT_TRUE(ui::StateOf(chooser).Find(IDOK)->enabled);
        ui::InputTo(chooser).PressEnter();
    });
    std::string shown;
    host.Then([&](CDialog& d) {
        shown = ui::StateOf(d).Find(IDC_MULTIPLIER)->text;
        ui::InputTo(d).PressEsc();
    });
    EXPECT_EQ(app.InitInstance(), FALSE);
    EXPECT_EQ(host.Loops(), (std::vector<int>{IDD_PREFIX_CHOOSER, 102}));
    EXPECT_EQ(offered, (std::vector<std::string>{"Heroic, installed game (" +
                                                 heroic.at("Games/Heroic/Starfleet Command OP") +
                                                 "), changed 2026-12-30 14:05"}));
    EXPECT_EQ(intro.rfind("Starfleet Command Orion Pirates was found in no Wine prefix, but these "
                          "folders of it are known.",
                          0),
              0u)
        << intro;
    EXPECT_EQ(shown, "1.75");
}

} // namespace
} // namespace qmtest

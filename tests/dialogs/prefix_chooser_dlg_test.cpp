// The Wine prefix chooser driven through the user entry points, and what its template must
// hold for them.
#include "dialogs/prefix_chooser_dlg.h"
#include "res/prefix_chooser.h"
#include "tests/support/fake_home.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wine_prefix.h"
#include "ui/accessible_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qmtest {
namespace {

const std::vector<wine_prefixes::FoundPrefix> kFound = {
    {"/home/ann/.wine", "Wine, ~/.wine", "C:\\Games\\OP"},
    {"/home/ann/.local/share/Steam/steamapps/compatdata/2000/pfx", "Steam, app 2000",
     "C:\\Program Files\\OP", "Starfleet Command: Orion Pirates"},
    {"/home/ann/.local/share/bottles/bottles/Gaming", "Bottles, Gaming", "D:\\OP"},
};

class PrefixChooserTest : public ::testing::Test {
protected:
    // Runs the chooser; `act` is what the player does while it is open.
    INT_PTR run(const std::function<void(CPrefixChooserDlg&)>& act) {
        host.Then([&](CDialog& d) { act(static_cast<CPrefixChooserDlg&>(d)); });
        return chooser.DoModal();
    }
    static const std::string& text(const CDialog& d, int id) {
        return ui::StateOf(d).Find(id)->text;
    }

    ScriptedHost host;
    CPrefixChooserDlg chooser{kFound, "Starfleet Command Orion Pirates"};
};

// The name its launcher gives it first, where it gives one.
TEST_F(PrefixChooserTest, ListsEachPrefixWithItsOriginAndGameFolderTheFirstSelected) {
    run([&](CPrefixChooserDlg& d) {
        EXPECT_EQ(ui::StateOf(d).Find(IDC_PREFIX_LIST)->items,
                  (std::vector<std::string>{"Wine, ~/.wine (C:\\Games\\OP)",
                                            "Starfleet Command: Orion Pirates - Steam, app 2000 "
                                            "(C:\\Program Files\\OP)",
                                            "Bottles, Gaming (D:\\OP)"}));
        EXPECT_EQ(ui::StateOf(d).Find(IDC_PREFIX_LIST)->curSel, 0);
        EXPECT_EQ(text(d, IDC_PREFIX_FOLDER), "/home/ann/.wine");
        EXPECT_EQ(text(d, IDC_PREFIX_GAME_FOLDER), "C:\\Games\\OP");
        EXPECT_EQ(text(d, IDC_PREFIX_INTRO)
                      .rfind("Starfleet Command Orion Pirates is installed "
                             "in more than one Wine prefix.",
                             0),
                  0u)
            << text(d, IDC_PREFIX_INTRO);
        EXPECT_EQ(d.FocusId(), IDC_PREFIX_LIST) << "the keyboard starts on the list";
        ui::InputTo(d).PressEsc();
    });
}

// Copies installed to the same folder in several prefixes look alike: each item ends with
// when its scripts.ini last changed, in local time (here an hour and a half east of UTC,
// spelled out so that no zone database is needed), and none says nothing of it.
TEST(PrefixChooserChangedTest, EachItemEndsWithWhenItsScriptsIniLastChanged) {
    const ScopedEnvironment zone({{"TZ", std::string("<+0130>-1:30")}});
    FakeHome home;
    // 2026-12-30 12:35:07 and 2026-12-31 12:30:00 UTC.
    home.addPrefix("a");
    ASSERT_TRUE(home.addScriptsIni("a", 1798634107));
    home.addPrefix("b");
    ASSERT_TRUE(home.addScriptsIni("b", 1798720200));
    home.addPrefix("none");
    const std::vector<wine_prefixes::FoundPrefix> found = {
        {home.at("a"), "Steam, app 2000", "C:\\Games\\OP", "Starfleet Command: Orion Pirates"},
        {home.at("b"), "Faugus, b", "C:\\Games\\OP"},
        {home.at("none"), "Wine, ~/.wine", "C:\\Games\\OP"},
    };
    ScriptedHost host;
    CPrefixChooserDlg chooser{found, "Starfleet Command Orion Pirates"};
    host.Then([&](CDialog& d) {
        EXPECT_EQ(ui::StateOf(d).Find(IDC_PREFIX_LIST)->items,
                  (std::vector<std::string>{
                      "Starfleet Command: Orion Pirates - Steam, app 2000 (C:\\Games\\OP), "
                      "changed 2026-12-30 14:05",
                      "Faugus, b (C:\\Games\\OP), changed 2026-12-31 14:00",
                      "Wine, ~/.wine (C:\\Games\\OP)"}));
        ui::InputTo(d).PressEsc();
    });
    EXPECT_EQ(chooser.DoModal(), IDCANCEL);
}

TEST_F(PrefixChooserTest, PickingAnotherShowsItsFoldersAndOkChoosesIt) {
    EXPECT_EQ(run([&](CPrefixChooserDlg& d) {
                  ui::DialogInput& user = ui::InputTo(d);
                  ASSERT_TRUE(user.ChooseItem(IDC_PREFIX_LIST, 2));
                  EXPECT_EQ(text(d, IDC_PREFIX_FOLDER),
                            "/home/ann/.local/share/bottles/bottles/Gaming");
                  EXPECT_EQ(text(d, IDC_PREFIX_GAME_FOLDER), "D:\\OP");
                  ASSERT_TRUE(user.ChooseItem(IDC_PREFIX_LIST, 1));
                  EXPECT_EQ(text(d, IDC_PREFIX_GAME_FOLDER), "C:\\Program Files\\OP");
                  EXPECT_EQ(d.GetChoice(), -1) << "nothing is chosen before OK";
                  user.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(chooser.GetChoice(), 1);
}

TEST_F(PrefixChooserTest, EnterChoosesTheSelectedOne) {
    EXPECT_EQ(run([&](CPrefixChooserDlg& d) {
                  ui::DialogInput& user = ui::InputTo(d);
                  user.ChooseItem(IDC_PREFIX_LIST, 2);
                  user.PressEnter();
              }),
              IDOK);
    EXPECT_EQ(chooser.GetChoice(), 2);
}

TEST_F(PrefixChooserTest, CancelEscAndTheCloseBoxChooseNothing) {
    const std::function<void(CPrefixChooserDlg&)> ways[] = {
        [](CPrefixChooserDlg& d) { ui::InputTo(d).Click(IDCANCEL); },
        [](CPrefixChooserDlg& d) { ui::InputTo(d).PressEsc(); },
        [](CPrefixChooserDlg& d) { ui::InputTo(d).Close(); },
    };
    for (const auto& way : ways) {
        CPrefixChooserDlg d(kFound, "Starfleet Command II");
        host.Then([&](CDialog&) {
            ui::InputTo(d).ChooseItem(IDC_PREFIX_LIST, 1);
            way(d);
        });
        EXPECT_EQ(d.DoModal(), IDCANCEL);
        EXPECT_EQ(d.GetChoice(), -1);
    }
}

TEST_F(PrefixChooserTest, TabVisitsTheListTheFoldersAndTheButtons) {
    run([&](CPrefixChooserDlg& d) {
        ui::DialogInput& user = ui::InputTo(d);
        std::vector<int> visited{d.FocusId()};
        for (int i = 0; i < 6; ++i) {
            user.PressTab();
            visited.push_back(d.FocusId());
        }
        EXPECT_EQ(visited,
                  (std::vector<int>{IDC_PREFIX_LIST, IDC_PREFIX_FOLDER, IDC_PREFIX_GAME_FOLDER,
                                    IDC_PREFIX_CHOOSE_FOLDER, IDOK, IDCANCEL, IDC_PREFIX_LIST}));
        user.PressEsc();
    });
}

// The game's registry entry, as its installer writes it.
constexpr const char* kKey = "Software\\Taldren\\Starfleet Command Orion Pirates";
constexpr const char* kValue = "Directory";

// "Choose a folder...": a prefix the search missed, or the game's own folder that no
// registry names, is the choice; any other folder is refused and the chooser stays.
class ChooseAFolderTest : public ::testing::Test {
protected:
    // Runs a chooser offering `offered`, whose player presses "Choose a folder..." and picks
    // `folder` in the folder dialog, then presses Esc if the chooser is still open.
    INT_PTR choose(std::vector<wine_prefixes::FoundPrefix> offered, const std::string& folder) {
        CPrefixChooserDlg chooser(std::move(offered), "Starfleet Command Orion Pirates", kKey,
                                  kValue);
        host.AnswerFolderWith(folder);
        host.Then([&](CDialog& d) {
            stillOpen = false;
            EXPECT_TRUE(ui::InputTo(d).Click(IDC_PREFIX_CHOOSE_FOLDER));
            if (!ui::StateOf(d).IsEnded()) {
                stillOpen = true;
                ui::InputTo(d).PressEsc();
            }
        });
        const INT_PTR result = chooser.DoModal();
        choice = chooser.GetChoice();
        chosen = chooser.ChosenFolder();
        return result;
    }

    TempDir dir;
    ScriptedHost host;
    bool stillOpen = false;
    int choice = -2;
    std::optional<wine_prefixes::FoundPrefix> chosen;
};

TEST_F(ChooseAFolderTest, APrefixWhoseRegistryHoldsTheGameIsChosen) {
    WinePrefix prefix;
    prefix.setString(kKey, kValue, "C:\\Games\\OP");
    EXPECT_EQ(choose(kFound, prefix.root().string()), IDOK);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->path, prefix.root().string());
    EXPECT_EQ(chosen->gameFolder, "C:\\Games\\OP");
    EXPECT_FALSE(chosen->isGameFolder);
    EXPECT_EQ(choice, -1) << "none of the listed ones";
    ASSERT_EQ(host.FolderRequests().size(), 1u);
    EXPECT_NE(host.FolderRequests()[0].caption.find("Starfleet Command Orion Pirates"),
              std::string::npos);
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(ChooseAFolderTest, TheGamesOwnFolderIsChosenAsAGameFolder) {
    const std::filesystem::path game = dir.path() / "GOG Games" / "Starfleet";
    WriteBytes(game / "assets/scripts/Scripts.ini", "[Mul_Vantora]\r\n"); // any case, as Wine
    EXPECT_EQ(choose({}, game.string()), IDOK);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->path, game.string());
    EXPECT_TRUE(chosen->isGameFolder);
}

TEST_F(ChooseAFolderTest, AnyOtherFolderIsRefusedAndTheChooserStays) {
    WinePrefix other; // a prefix whose registry does not hold the game
    for (const std::string& folder : {other.root().string(), dir.path().string()}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(choose(kFound, folder), IDCANCEL);
        EXPECT_TRUE(stillOpen);
        EXPECT_FALSE(chosen.has_value());
        ASSERT_FALSE(host.Boxes().empty());
        EXPECT_EQ(host.Boxes().back().text,
                  folder + " is neither a Wine prefix that holds Starfleet Command Orion Pirates "
                           "nor the game's own folder (one that holds "
                           "Assets/Scripts/scripts.ini).");
    }
}

TEST_F(ChooseAFolderTest, AFolderDialogLeftWithoutAFolderChangesNothing) {
    EXPECT_EQ(choose(kFound, ""), IDCANCEL);
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(chosen.has_value());
    EXPECT_TRUE(host.Boxes().empty());
}

// With no prefix found, the chooser offers only the way in: the keyboard starts on it, and
// there is nothing to pick or confirm.
TEST(PrefixChooserNoneFoundTest, OffersOnlyToChooseAFolder) {
    ScriptedHost host;
    CPrefixChooserDlg chooser({}, "Starfleet Command II", kKey, kValue);
    host.Then([&](CDialog& d) {
        EXPECT_EQ(d.FocusId(), IDC_PREFIX_CHOOSE_FOLDER);
        EXPECT_FALSE(ui::StateOf(d).Find(IDOK)->enabled);
        EXPECT_FALSE(ui::StateOf(d).Find(IDC_PREFIX_LIST)->enabled);
        EXPECT_EQ(ui::StateOf(d).Find(IDC_PREFIX_INTRO)->text,
                  "Starfleet Command II was found in no Wine prefix. If it is installed, choose "
                  "its folder, or the Wine prefix that holds it; Cancel goes on without it.");
        ui::InputTo(d).PressEnter();
        EXPECT_FALSE(ui::StateOf(d).IsEnded()) << "Enter confirms nothing";
        ui::InputTo(d).PressEsc();
    });
    EXPECT_EQ(chooser.DoModal(), IDCANCEL);
    EXPECT_FALSE(chooser.ChosenFolder().has_value());
}

// Every control lies inside the dialog, and no two share an id.
TEST(PrefixChooserTemplateTest, ControlsLieInsideTheDialogAndIdsAreUnique) {
    const ui::DialogTemplate& t = res::kPrefixChooserDialog;
    std::set<int> ids;
    for (const ui::ControlTemplate& c : t.controls) {
        SCOPED_TRACE(c.id);
        EXPECT_GE(c.rect.x, 0);
        EXPECT_GE(c.rect.y, 0);
        EXPECT_LE(c.rect.x + c.rect.cx, t.cx);
        // A drop-down list's height is its height when open.
        EXPECT_LE(c.rect.y + (ui::IsListKind(c.kind) ? 12 : c.rect.cy), t.cy);
        if (c.id != IDC_STATIC) {
            EXPECT_TRUE(ids.insert(c.id).second);
        }
    }
}

TEST(PrefixChooserTemplateTest, AScreenReaderNamesEachFieldByItsLabel) {
    const ui::DialogTemplate& t = res::kPrefixChooserDialog;
    auto nameOf = [&](int id) {
        for (std::size_t i = 0; i < t.controls.size(); ++i) {
            if (t.controls[i].id == id) {
                return ui::AccessibleName(t, static_cast<int>(i));
            }
        }
        return std::string("no control ") + std::to_string(id);
    };
    EXPECT_EQ(nameOf(IDC_PREFIX_LIST), "Wine prefix");
    EXPECT_EQ(nameOf(IDC_PREFIX_FOLDER), "Prefix folder");
    EXPECT_EQ(nameOf(IDC_PREFIX_GAME_FOLDER), "Game folder");
}

} // namespace
} // namespace qmtest

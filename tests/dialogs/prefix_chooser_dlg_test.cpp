// The Wine prefix chooser driven through the user entry points, and what its template must
// hold for them.
#include "dialogs/prefix_chooser_dlg.h"
#include "res/prefix_chooser.h"
#include "tests/support/scripted_host.h"
#include "ui/accessible_names.h"

#include <gtest/gtest.h>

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
        for (int i = 0; i < 5; ++i) {
            user.PressTab();
            visited.push_back(d.FocusId());
        }
        EXPECT_EQ(visited,
                  (std::vector<int>{IDC_PREFIX_LIST, IDC_PREFIX_FOLDER, IDC_PREFIX_GAME_FOLDER,
                                    IDOK, IDCANCEL, IDC_PREFIX_LIST}));
        user.PressEsc();
    });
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

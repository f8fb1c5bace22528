#include "tests/support/scripted_host.h"
#include "tests/ui/test_dialog.h"
#include "ui/dialog.h"
#include "ui/program_title.h"
#include "ui/resources.h"
#include "ui/win_app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmtest {
namespace {

TEST(ProgramTitleTest, IsTheExecutablesFileNameWithoutFolderAndExtension) {
    struct Case {
        const char* path;
        const char* title;
    };
    const Case cases[] = {
        {"/usr/local/bin/QuellmarkOP", "QuellmarkOP"},
        {"C:\\Games\\Tools\\QuellmarkOP.EXE", "QuellmarkOP"},
        {"/home/p/renamed.tool.bin", "renamed.tool"},
        {"./Other", "Other"},
        {"QuellmarkEAW", "QuellmarkEAW"},
        {"/odd.dir/NoExtension", "NoExtension"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::TitleFromModulePath(c.path), c.title) << c.path;
    }
}

const std::uint32_t kPixels[4] = {0xFF000080, 0xFF000080, 0xFF000080, 0xFF000080};
const ui::IconImage kImages[] = {{2, 2, 8, kPixels}};
const ui::IconResource kIcons[] = {{128, kImages}};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { ui::SetResources(ui::ResourceTable{kIcons}); }
    void TearDown() override { ui::SetResources(ui::ResourceTable{}); }
};

TEST_F(ResourcesTest, IconsAreFoundByTheirIds) {
    CWinApp app;
    EXPECT_EQ(app.LoadIcon(128), ui::Icon{128});
    EXPECT_FALSE(app.LoadIcon(129)) << "no such icon: a null icon";
    ASSERT_NE(ui::FindIcon(128), nullptr);
    EXPECT_EQ(ui::FindIcon(128)->images.size(), 1u);
}

// An application that records what the start-up did, in order.
class RecordingApp : public CWinApp {
public:
    explicit RecordingApp(const char* name = nullptr, BOOL result = FALSE)
        : CWinApp(name), m_result(result) {}
    std::vector<std::string> calls;
    std::string titleAtInit;

    BOOL InitInstance() override {
        calls.push_back("InitInstance");
        titleAtInit = ui::ProgramTitle();
        TestDialog dialog;
        m_pMainWnd = &dialog;
        dialog.MessageBox("no caption of its own");
        m_pMainWnd = nullptr;
        return m_result;
    }
    int Run() override {
        calls.push_back("Run");
        return CWinApp::Run();
    }
    int ExitInstance() override {
        calls.push_back("ExitInstance");
        return 7;
    }

private:
    BOOL m_result;
};

TEST(WinAppTest, StartUpGivesTheTitleFromTheExecutableThenRunsInitInstance) {
    ScriptedHost host;
    RecordingApp app;
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(AfxWinMain("/opt/games/Renamed.bin"), 7);
    EXPECT_EQ(app.titleAtInit, "Renamed");
    EXPECT_STREQ(app.m_pszAppName, "Renamed");
    EXPECT_EQ(app.calls, (std::vector<std::string>{"InitInstance", "ExitInstance"}))
        << "InitInstance returned FALSE: no loop runs, the program exits";
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].caption, "Renamed") << "renaming the file renames the captions";
}

TEST(WinAppTest, AnAppWithANameOfItsOwnKeepsItAndRunsAfterASuccessfulStart) {
    RecordingApp app("Named", TRUE);
    EXPECT_EQ(AfxWinMain("/opt/games/QuellmarkOP"), 7);
    EXPECT_EQ(app.titleAtInit, "Named");
    EXPECT_EQ(app.calls, (std::vector<std::string>{"InitInstance", "Run", "ExitInstance"}));
}

TEST(WinAppTest, WithoutAnApplicationObjectNothingRuns) {
    ASSERT_EQ(AfxGetApp(), nullptr);
    EXPECT_EQ(AfxWinMain("/x/QuellmarkOP"), -1);
}

} // namespace
} // namespace qmtest

// The README's examples of the command line, each run as it is written there, by the shell,
// on the demo prefix the run command lays out (WINEPREFIX naming it, as that command sets it
// when no prefix holds the game), and held to what its comment says it does. The README's
// list of examples and this test's are the same list: an example added, changed or taken
// away there fails here until it is tried here too.
#include "run_program.h"
#include "tests/support/program_facts.h"
#include "tests/support/temp_dir.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace qmtest {
namespace {

namespace fs = std::filesystem;

// The command lines of the README's command-line section, as written: the lines of its first
// shell block that are not only a comment, each without its comment.
std::vector<std::string> ReadmeExamples() {
    std::ifstream readme(QM_README);
    std::stringstream text;
    text << readme.rdbuf();
    const std::string all = text.str();
    const std::size_t section = all.find("\n## The command line\n");
    const std::size_t begin = all.find("```sh\n", section);
    const std::size_t end = all.find("\n```", begin);
    std::vector<std::string> examples;
    if (section == std::string::npos || begin == std::string::npos || end == std::string::npos) {
        return examples;
    }
    std::istringstream block(all.substr(begin + 6, end - begin - 6));
    for (std::string line; std::getline(block, line);) {
        line = line.substr(0, line.find(" #"));
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        if (!line.empty() && line.front() != ' ') {
            examples.push_back(line);
        }
    }
    return examples;
}

// A home with the demo prefix beside it, as the run command leaves them, and the places the
// examples name: a second demo prefix in ~/Games/sfc and a copy of the game's folder in
// ~/GOG Games/OP, each with a multiplier of its own, so that what is shown tells which files
// were read.
class DemoHome {
public:
    DemoHome() {
        const std::string game = kOpFacts.gameName;
        ready = LayOutDemo(demo) && LayOutDemo(home / "Games/sfc") &&
                SetMultiplier(home / "Games/sfc/drive_c/Games" / game, "2.50");
        std::error_code error;
        fs::create_directories(home / "GOG Games", error);
        fs::copy(demo / "drive_c/Games" / game, home / "GOG Games/OP", fs::copy_options::recursive,
                 error);
        ready = ready && !error && SetMultiplier(home / "GOG Games/OP", "0.75");
    }

    // The line run by the shell, as a player's terminal runs it, with the program on the
    // PATH.
    ProgramRun shell(const std::string& line) const {
        return RunProgram(
            "/bin/sh", {"-c", line},
            {"HOME=" + home.string(), "WINEPREFIX=" + demo.string(),
             "PATH=" + fs::path(QM_PROGRAM).parent_path().string() + ":/usr/bin:/bin"});
    }
    // What --show prints of the demo prefix afterwards.
    std::string shownAfter() const { return shell("QuellmarkOP --show").standardOutput; }

    TempDir dir;
    fs::path home = dir.path() / "home";
    fs::path demo = dir.path() / "demo-prefix";
    bool ready = false;

private:
    static bool LayOutDemo(const fs::path& prefix) {
        fs::create_directories(prefix.parent_path());
        return RunProgram(QM_MAKE_DEMO_PREFIX, {prefix.string(), "win32"}, {}).exitCode == 0;
    }
    // The game folder's scripts.ini with the demo's multiplier, 1.25, made `multiplier`.
    static bool SetMultiplier(const fs::path& game, const std::string& multiplier) {
        const fs::path scripts = game / "Assets/Scripts/scripts.ini";
        std::string text = ReadBytes(scripts);
        const std::size_t at = text.find("\r\nmultiplier=1.25\r\n");
        if (at == std::string::npos) {
            return false;
        }
        text.replace(at + 2, std::string("multiplier=1.25").size(), "multiplier=" + multiplier);
        WriteBytes(scripts, text);
        return true;
    }
};

bool Holds(const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

TEST(ReadmeExamplesTest, EachExampleDoesWhatItSays) {
    using Check = std::function<void(const DemoHome&, const ProgramRun&)>;
    struct Example {
        std::string line;
        Check check;
    };
    const Example examples[] = {
        {"QuellmarkOP --show",
         [](const DemoHome&, const ProgramRun& run) {
             EXPECT_TRUE(Holds(run.standardOutput, "multiplier=1.25")) << run.standardOutput;
             EXPECT_TRUE(Holds(run.standardOutput, "hullpercentA=80,70,50,65"));
             EXPECT_TRUE(Holds(run.standardOutput, "odds.Frigate=80"));
         }},
        {"QuellmarkOP --show --json",
         [](const DemoHome&, const ProgramRun& run) {
             const QJsonObject shown =
                 QJsonDocument::fromJson(QByteArray::fromStdString(run.standardOutput)).object();
             EXPECT_EQ(shown.value("multiplier").toDouble(), 1.25) << run.standardOutput;
             EXPECT_EQ(shown.value("odds").toObject().value("Frigate").toInt(), 80);
         }},
        {"QuellmarkOP --set multiplier=1.5",
         [](const DemoHome& test, const ProgramRun&) {
             EXPECT_TRUE(Holds(test.shownAfter(), "multiplier=1.5"));
         }},
        // The races of the mode in use: what the window shows ticked afterwards.
        {"QuellmarkOP --set type=Mixed --set \"srace=Federation,Orion Cartel\"",
         [](const DemoHome& test, const ProgramRun&) {
             const std::string shown = test.shownAfter();
             EXPECT_TRUE(Holds(shown, "type=Mixed")) << shown;
             EXPECT_TRUE(Holds(shown, "srace=Federation,Orion Cartel")) << shown;
         }},
        {"QuellmarkOP --set odds.Frigate=60",
         [](const DemoHome& test, const ProgramRun&) {
             const std::string shown = test.shownAfter();
             EXPECT_TRUE(Holds(shown, "odds.Frigate=60")) << shown;
             EXPECT_TRUE(Holds(shown, "hullpercentA=60,70,50,65")) << shown;
         }},
        {"QuellmarkOP --reset",
         [](const DemoHome& test, const ProgramRun&) {
             const std::string shown = test.shownAfter();
             EXPECT_TRUE(Holds(shown, "multiplier=1.7")) << shown;
             EXPECT_TRUE(Holds(shown, "UIType=Admiral")) << shown;
         }},
        {"QuellmarkOP --list-prefixes",
         [](const DemoHome& test, const ProgramRun& run) {
             EXPECT_EQ(run.standardOutput.rfind(test.demo.string() + "\t", 0), 0u)
                 << run.standardOutput;
             // The last column: when its scripts.ini changed, to the minute.
             EXPECT_NE(run.standardOutput.find(":"), std::string::npos);
         }},
        {"QuellmarkOP --prefix ~/Games/sfc --show",
         [](const DemoHome&, const ProgramRun& run) {
             EXPECT_TRUE(Holds(run.standardOutput, "multiplier=2.5")) << run.standardOutput;
         }},
        {"QuellmarkOP --game ~/\"GOG Games/OP\" --show",
         [](const DemoHome&, const ProgramRun& run) {
             EXPECT_TRUE(Holds(run.standardOutput, "multiplier=0.75")) << run.standardOutput;
         }},
    };
    std::vector<std::string> tried;
    for (const Example& example : examples) {
        tried.push_back(example.line);
    }
    ASSERT_EQ(ReadmeExamples(), tried) << "the README's examples and this test's";

    for (const Example& example : examples) {
        SCOPED_TRACE(example.line);
        const DemoHome place;
        ASSERT_TRUE(place.ready) << "the demo prefix, another in ~/Games/sfc, a copy of the game";
        const ProgramRun run = place.shell(example.line);
        EXPECT_EQ(run.exitCode, 0) << run.standardError;
        EXPECT_EQ(run.standardError, "");
        example.check(place, run);
    }
}

} // namespace
} // namespace qmtest

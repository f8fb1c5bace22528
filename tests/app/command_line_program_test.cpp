// Each program started with arguments, as a launcher's script or a terminal starts it: no
// display needed, what it prints on which stream, --json read back by a JSON reader, the
// prefix given with --prefix over WINEPREFIX, and the prefixes --list-prefixes finds.
#include "run_program.h"
#include "tests/support/program_facts.h"
#include "tests/support/temp_dir.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace qmtest {
namespace {

constexpr const ProgramFacts& kFacts = QM_PROGRAM_FACTS;

// A Wine prefix below `root` as Wine lays it out, the game registered in it at C:\Games\G,
// with a scripts.ini of a few keys.
void LayOutPrefix(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "drive_c/Games/G/Assets/Scripts");
    std::filesystem::create_directories(root / "dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", root / "dosdevices/c:");
    std::string key;
    for (const char* c = kFacts.registryKey; *c != '\0'; ++c) {
        key += *c == '\\' ? std::string("\\\\") : std::string(1, *c);
    }
    WriteBytes(root / "system.reg", "WINE REGISTRY Version 2\n\n[" + key + "] 1734220800\n\"" +
                                        kFacts.registryValue + "\"=\"C:\\\\Games\\\\G\"\n");
    WriteBytes(root / "drive_c/Games/G/Assets/Scripts/scripts.ini",
               "[Mul_Vantora]\r\nmultiplier=1.25\r\ntype=1\r\nsrace=3\r\nera=1\r\n");
    WriteBytes(root / "drive_c/Games/G/sfc.ini", "[UI]\r\nUIType=0\r\n");
}

class ProgramCommandLineTest : public ::testing::Test {
protected:
    // No display: neither DISPLAY nor WAYLAND_DISPLAY is set.
    // `more` are further variables, "NAME=value".
    ProgramRun run(const std::vector<std::string>& arguments, const std::string& winePrefix = "",
                   const std::vector<std::string>& more = {}) const {
        std::vector<std::string> environment = {"HOME=" + home().string(), "PATH=/usr/bin:/bin"};
        if (!winePrefix.empty()) {
            environment.push_back("WINEPREFIX=" + winePrefix);
        }
        environment.insert(environment.end(), more.begin(), more.end());
        return RunProgram(QM_PROGRAM, arguments, environment);
    }
    std::filesystem::path home() const { return dir.path() / "home"; }
    std::filesystem::path scriptsIni(const std::filesystem::path& prefix) const {
        return prefix / "drive_c/Games/G/Assets/Scripts/scripts.ini";
    }

    TempDir dir;
};

TEST_F(ProgramCommandLineTest, CommandsNeedNoDisplayAndPrintOnTheirStreams) {
    const std::filesystem::path prefix = dir.path() / "prefix";
    LayOutPrefix(prefix);
    const ProgramRun shown = run({"--show"}, prefix.string());
    EXPECT_EQ(shown.exitCode, 0) << shown.standardError;
    EXPECT_EQ(shown.standardOutput.rfind("multiplier=1.25\nUIType=Captain\ntype=Mixed\n", 0), 0u)
        << shown.standardOutput;
    EXPECT_EQ(shown.standardError, "");

    const ProgramRun wrong = run({"--shoe"}, prefix.string());
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.standardOutput, "");
    EXPECT_NE(wrong.standardError.find("--shoe"), std::string::npos);

    const ProgramRun help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.standardOutput.rfind("Usage: " + std::string(kFacts.internalName), 0), 0u);
}

// The JSON a script reads: every setting by its key, numbers as numbers, lists as arrays.
TEST_F(ProgramCommandLineTest, JsonIsReadBackByAJsonReader) {
    const std::filesystem::path prefix = dir.path() / "prefix";
    LayOutPrefix(prefix);
    const ProgramRun shown =
        run({"--set", "hullpercentA=1,2,3,4", "--show", "--json"}, prefix.string());
    ASSERT_EQ(shown.exitCode, 0) << shown.standardError;
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(shown.standardOutput), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << shown.standardOutput;
    const QJsonObject settings = document.object();
    EXPECT_EQ(settings.value("multiplier").toDouble(), 1.25);
    EXPECT_EQ(settings.value("UIType").toString(), QStringLiteral("Captain"));
    EXPECT_EQ(settings.value("type").toString(), QStringLiteral("Mixed"));
    EXPECT_EQ(settings.value("srace").toArray(),
              QJsonArray({QStringLiteral("Federation"), QStringLiteral("Klingon")}));
    EXPECT_EQ(settings.value("hullpercentA").toArray(), QJsonArray({1, 2, 3, 4}));
    // The same odds by their classes' names, one object.
    const QJsonObject odds = settings.value("odds").toObject();
    EXPECT_EQ(odds.value("Frigate").toInt(-1), 1);
    EXPECT_EQ(odds.value("Light Cruiser").toInt(-1), 4);
    EXPECT_EQ(odds.value("Monster").toInt(-1), 10);
    EXPECT_EQ(odds.size(), 11);
    EXPECT_EQ(settings.value("era").toString(), QStringLiteral("Middle"));
    EXPECT_TRUE(settings.value("hull").isArray());
    EXPECT_TRUE(settings.value("ModSupport").isArray());
    const bool op = std::string(kFacts.internalName) == "Quellmark";
    EXPECT_EQ(settings.size(), op ? 22 : 12) << "OP has the late years and the enhanced keys";
    EXPECT_EQ(settings.value("enhancedOdds").toObject().size(), op ? 20 : 0);
}

// --prefix is the prefix of the run, over WINEPREFIX; a relative one is taken from the
// working folder of the caller, which the test's is not: it is given absolute here.
TEST_F(ProgramCommandLineTest, PrefixOverridesWinePrefixForTheRun) {
    const std::filesystem::path with = dir.path() / "with";
    const std::filesystem::path without = dir.path() / "without";
    LayOutPrefix(with);
    std::filesystem::create_directories(without);
    const std::string before = ReadBytes(scriptsIni(with));

    const ProgramRun missing = run({"--show"}, without.string());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.standardError.rfind(
                  std::string(kFacts.internalName == std::string("Quellmark") ? "QuellmarkOP"
                                                                              : "QuellmarkEAW") +
                      ": the Wine prefix " + without.string() + " does not hold " +
                      kFacts.gameName + " (WINEPREFIX)\n",
                  0),
              0u)
        << missing.standardError;

    const ProgramRun set =
        run({"--prefix", with.string(), "--set", "multiplier=2"}, without.string());
    EXPECT_EQ(set.exitCode, 0) << set.standardError;
    EXPECT_NE(ReadBytes(scriptsIni(with)), before);
    EXPECT_NE(ReadBytes(scriptsIni(with)).find("\r\nmultiplier=2.00\r\n"), std::string::npos);
}

// Two prefixes of the home hold the game; the one chosen in the window last time is marked,
// and the commands use it without a question. Each says when its scripts.ini last changed,
// in the zone TZ names (an hour and a half east of UTC, spelled out so that no zone database
// is needed).
TEST_F(ProgramCommandLineTest, ListPrefixesMarksTheRememberedOneWhichTheCommandsUse) {
    const std::filesystem::path wine = home() / ".wine";
    const std::filesystem::path games = home() / "Games/sfc";
    LayOutPrefix(wine);
    LayOutPrefix(games);
    // 2026-12-30 12:35:07 and 2027-01-01 03:59:00 UTC.
    const std::pair<std::filesystem::path, std::time_t> changed[] = {{wine, 1798634107},
                                                                     {games, 1798775940}};
    for (const auto& [prefix, when] : changed) {
        const timespec times[2] = {{when, 0}, {when, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, scriptsIni(prefix).c_str(), times, 0), 0);
    }
    const std::vector<std::string> zone = {"TZ=<+0130>-1:30"};

    const ProgramRun undecided = run({"--show"});
    EXPECT_EQ(undecided.exitCode, 1);
    EXPECT_NE(undecided.standardError.find("choose one with --prefix"), std::string::npos)
        << undecided.standardError;

    WriteBytes(home() / ".config/quellmark/wine-prefixes.ini",
               "[" + std::string(kFacts.gameName) + "]\nPrefix=" + games.string() + "\n");
    const ProgramRun listed = run({"--list-prefixes"}, "", zone);
    EXPECT_EQ(listed.exitCode, 0) << listed.standardError;
    // The remembered one first, as the window offers it.
    EXPECT_EQ(listed.standardOutput, games.string() +
                                         "\t~/Games, sfc\t\tremembered\t2027-01-01 05:29\n" +
                                         wine.string() + "\tWine, ~/.wine\t\t\t2026-12-30 14:05\n");
    const ProgramRun json = run({"--list-prefixes", "--json"}, "", zone);
    EXPECT_EQ(json.exitCode, 0) << json.standardError;
    EXPECT_EQ(json.standardOutput,
              "[\n  {\"path\": \"" + games.string() +
                  "\", \"origin\": \"~/Games, sfc\", \"title\": \"\", \"remembered\": true, "
                  "\"scriptsChanged\": \"2027-01-01T05:29:00+01:30\"},\n"
                  "  {\"path\": \"" +
                  wine.string() +
                  "\", \"origin\": \"Wine, ~/.wine\", \"title\": \"\", \"remembered\": false, "
                  "\"scriptsChanged\": \"2026-12-30T14:05:07+01:30\"}\n]\n");

    const std::string wineBefore = ReadBytes(scriptsIni(wine));
    EXPECT_EQ(run({"--set", "era=Early"}).exitCode, 0);
    EXPECT_NE(ReadBytes(scriptsIni(games)).find("\r\nera=0\r\n"), std::string::npos);
    EXPECT_EQ(ReadBytes(scriptsIni(wine)), wineBefore);
}

// The demo prefix the run command lays out: a set changes that value's text and no other
// byte of either file.
TEST_F(ProgramCommandLineTest, ASetInTheDemoPrefixChangesOnlyThatValue) {
    const std::filesystem::path prefix = dir.path() / "demo";
    // Laid out as the run command lays it out, by the edition's own tool.
    const ProgramRun made = RunProgram(QM_MAKE_DEMO_PREFIX, {prefix.string(), "win32"}, {});
    ASSERT_EQ(made.exitCode, 0) << made.standardError;
    const std::filesystem::path game = prefix / "drive_c/Games" / kFacts.gameName;
    const std::string scripts = ReadBytes(game / "Assets/Scripts/scripts.ini");
    const std::string sfc = ReadBytes(game / "sfc.ini");
    const std::size_t at = scripts.find("\r\nmultiplier=1.25\r\n");
    ASSERT_NE(at, std::string::npos) << scripts;

    const ProgramRun set = run({"--set", "multiplier=1.5", "--show"}, prefix.string());
    EXPECT_EQ(set.exitCode, 0) << set.standardError;
    EXPECT_EQ(set.standardOutput.rfind("multiplier=1.5\n", 0), 0u) << set.standardOutput;
    std::string expected = scripts;
    expected.replace(at, std::string("\r\nmultiplier=1.25").size(), "\r\nmultiplier=1.50");
    EXPECT_EQ(ReadBytes(game / "Assets/Scripts/scripts.ini"), expected);
    EXPECT_EQ(ReadBytes(game / "sfc.ini"), sfc);
}

// What each edition's window has: OP five eras, the late years and four options; EAW three
// eras and one option, and no late years at all.
TEST_F(ProgramCommandLineTest, EachProgramTakesTheErasAndOptionsOfItsOwnWindow) {
    const std::filesystem::path prefix = dir.path() / "prefix";
    LayOutPrefix(prefix);
    const bool op = std::string(kFacts.internalName) == "Quellmark";
    struct Case {
        std::string set;
        int opCode;
        int eawCode;
    };
    const Case cases[] = {
        {"era=Early", 0, 0},
        {"era=Late", 0, 0},
        {"era=Advanced", 0, 1},
        {"era=Use Game's", 0, 1},
        {"X1EraSettings=None", 0, 2},
        {"ModSupport=Force Era Created", 0, 0},
        {"ModSupport=Fighter Loadouts", 0, 1},
        {"EnhRoles=Scout", 1, 2}, // OP: only with the Enhanced Shiplist option on
    };
    for (const Case& c : cases) {
        const std::string before = ReadBytes(scriptsIni(prefix));
        const ProgramRun set = run({"--set", c.set}, prefix.string());
        EXPECT_EQ(set.exitCode, op ? c.opCode : c.eawCode) << c.set << "\n" << set.standardError;
        if (set.exitCode != 0) {
            EXPECT_EQ(ReadBytes(scriptsIni(prefix)), before) << c.set;
        }
    }
    const ProgramRun shown = run(
        {"--set", "era=Early", "--set", "ModSupport=Force Era Created", "--show"}, prefix.string());
    EXPECT_NE(shown.standardOutput.find("\nera=Early\n"), std::string::npos);
    EXPECT_NE(shown.standardOutput.find("\nModSupport=Force Era Created\n"), std::string::npos)
        << shown.standardOutput;
    EXPECT_NE(ReadBytes(scriptsIni(prefix)).find("\r\nera=0\r\n"), std::string::npos);
}

// --reset puts each edition's own era, late years and options as its Reset Defaults does,
// and leaves what the edition's window does not have as it was stored.
TEST_F(ProgramCommandLineTest, ResetPutsTheEditionsOwnEraAndOptions) {
    const std::filesystem::path prefix = dir.path() / "prefix";
    LayOutPrefix(prefix);
    // Enhanced Shiplist (8) and Force Era Created (16) on; X1 Odds Boost (2) and Fighter
    // Loadouts (4) off.
    WriteBytes(scriptsIni(prefix),
               "[Mul_Vantora]\r\nera=0\r\nX1EraSettings=3\r\nModSupport=24\r\n");
    const bool op = std::string(kFacts.internalName) == "Quellmark";
    const ProgramRun reset = run({"--reset"}, prefix.string());
    ASSERT_EQ(reset.exitCode, 0) << reset.standardError;
    const std::string stored = ReadBytes(scriptsIni(prefix));
    const std::vector<std::string> lines =
        op ? std::vector<std::string>{"era=4", "X1EraSettings=1", "ModSupport=6"}
           : std::vector<std::string>{"era=2", "X1EraSettings=3", "ModSupport=0"};
    for (const std::string& line : lines) {
        EXPECT_NE(stored.find("\r\n" + line + "\r\n"), std::string::npos) << line << "\n" << stored;
    }
}

// A copy that no registry names (the files copied, the installer never run), in a folder
// of its own with no Wine prefix anywhere: --game uses it, and only its two files change;
// a folder without the game's scripts.ini is refused and nothing is written.
TEST_F(ProgramCommandLineTest, GameUsesAFolderNoRegistryNames) {
    std::filesystem::create_directories(home());
    const std::filesystem::path game = dir.path() / "GOG Games" / "Starfleet";
    std::filesystem::create_directories(game / "Assets/Scripts");
    const std::string scripts = "; kept\r\n[Mul_Vantora]\r\nmultiplier=1.25\r\nsrace=3\r\n";
    WriteBytes(game / "Assets/Scripts/scripts.ini", scripts);
    WriteBytes(game / "sfc.ini", "[UI]\r\nUIType=2\r\n");

    const ProgramRun shown = run({"--game", game.string(), "--show"});
    EXPECT_EQ(shown.exitCode, 0) << shown.standardError;
    EXPECT_EQ(shown.standardOutput.rfind("multiplier=1.25\nUIType=Admiral\n", 0), 0u)
        << shown.standardOutput;

    const ProgramRun set = run({"--game=" + game.string(), "--set", "multiplier=2"});
    EXPECT_EQ(set.exitCode, 0) << set.standardError;
    const std::string saved = ReadBytes(game / "Assets/Scripts/scripts.ini");
    EXPECT_NE(saved.find("\r\nmultiplier=2.00\r\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.rfind("; kept\r\n[Mul_Vantora]\r\n", 0), 0u) << saved;
    EXPECT_FALSE(std::filesystem::exists(home() / ".wine"));

    const std::filesystem::path other = dir.path() / "Not a game";
    std::filesystem::create_directories(other);
    const ProgramRun refused = run({"--game", other.string(), "--set", "multiplier=2"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.standardError.find("it holds no Assets/Scripts/scripts.ini"),
              std::string::npos)
        << refused.standardError;
    EXPECT_TRUE(std::filesystem::is_empty(other));

    const ProgramRun both = run({"--game", game.string(), "--prefix", other.string(), "--show"});
    EXPECT_EQ(both.exitCode, 2);
    EXPECT_NE(both.standardError.find("--game goes without --prefix"), std::string::npos)
        << both.standardError;
}

// A scripts.ini that is there but cannot be read is a failure of --show, not the defaults
// printed as if the file held them; nothing is printed on the standard output.
TEST_F(ProgramCommandLineTest, ShowFailsOnAScriptsIniThatCannotBeRead) {
    const std::filesystem::path prefix = dir.path() / "prefix";
    LayOutPrefix(prefix);
    std::filesystem::remove(scriptsIni(prefix));
    std::filesystem::create_directories(scriptsIni(prefix)); // a folder in its place
    const ProgramRun shown = run({"--show"}, prefix.string());
    EXPECT_EQ(shown.exitCode, 1);
    EXPECT_EQ(shown.standardOutput, "");
    EXPECT_NE(shown.standardError.find("Error reading from scripts.ini; code 5."),
              std::string::npos)
        << shown.standardError;
}

TEST_F(ProgramCommandLineTest, ListPrefixesWithoutAnyIsAFailureSayingWhereItLooked) {
    std::filesystem::create_directories(home());
    const ProgramRun listed = run({"--list-prefixes"});
    EXPECT_EQ(listed.exitCode, 1);
    EXPECT_EQ(listed.standardOutput, "");
    EXPECT_NE(listed.standardError.find("~/.wine"), std::string::npos) << listed.standardError;
}

} // namespace
} // namespace qmtest

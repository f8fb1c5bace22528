// QuellmarkOP's command line in the process, on a Wine prefix of the test's own: each option
// read, each setting stored through --set and shown back through --show, each value the
// dialog could not store refused with nothing written, and the exit codes.
#include "cli/op/command_line.h"
#include "cli/run_command_line.h"
#include "cli/setting_rows.h"
#include "cli/value_text.h"
#include "settings/mission_settings.h"
#include "tests/platform/seam/test_seam.h"
#include "tests/support/edition_handed.h"
#include "tests/support/program_facts.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/shipped_scripts_ini.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wine_prefix.h"
#include "wine_prefixes/where_sought.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qmtest {
namespace {

// Calls cli::RunCommandLine in this process and compares its exit code, both output texts and the
// two settings files with what is expected. The fixture writes scripts.ini and sfc.ini into a
// prefix whose registry names the game's folder, and points the environment at that prefix. Most
// tests then go through run(), which turns the result into an Answer, and compare whole files
// through WithLines or expectUntouched, so that a stray change anywhere in them fails. Settings
// persist in the process between calls, so the fixture resets them before and after each test, and
// tables of cases restore the files where a case writes to them.
const std::string kSfcIni = "; the game's own\r\n[UI]\r\nUIType=1\r\n[Sound]\r\nVolume=7\r\n";

// What --show prints of the enhanced shiplist keys when scripts.ini has none of them.
const std::string kEnhancedShown =
    "EnhHull=Small Auxiliary,Large Auxiliary,Heavy Auxiliary,Light Tug,Tug,New Tug,Frigate,"
    "Destroyer,War Destroyer,Light Cruiser,War Cruiser,Heavy War Destroyer,Medium Cruiser,Heavy "
    "Cruiser,New Heavy Cruiser,Heavy BattleCruiser,Monitor,Dreadnought,Heavy Dreadnought,"
    "Battleship\n"
    "EnhhullpercentA=2,2,2,5\n"
    "EnhhullpercentB=7,7,70,60\n"
    "EnhhullpercentC=60,50,50,30\n"
    "EnhhullpercentD=45,40,40,25\n"
    "EnhhullpercentE=5,15,10,5\n"
    "EnhRoles=Line Ship,Misc Warship,Leader/Command,Drone Bombardment,Escort,Carrier,PF "
    "Tender,Fast Cruiser,Mauler,Police,Commando,Qship,Local Defense\n"
    "EnhProductionAvailability=Conjectural Ships and...\n"
    "enhancedOdds.Small Auxiliary=2\n"
    "enhancedOdds.Large Auxiliary=2\n"
    "enhancedOdds.Heavy Auxiliary=2\n"
    "enhancedOdds.Light Tug=5\n"
    "enhancedOdds.Tug=7\n"
    "enhancedOdds.New Tug=7\n"
    "enhancedOdds.Frigate=70\n"
    "enhancedOdds.Destroyer=60\n"
    "enhancedOdds.War Destroyer=60\n"
    "enhancedOdds.Light Cruiser=50\n"
    "enhancedOdds.War Cruiser=50\n"
    "enhancedOdds.Heavy War Destroyer=30\n"
    "enhancedOdds.Medium Cruiser=45\n"
    "enhancedOdds.Heavy Cruiser=40\n"
    "enhancedOdds.New Heavy Cruiser=40\n"
    "enhancedOdds.Heavy BattleCruiser=25\n"
    "enhancedOdds.Monitor=5\n"
    "enhancedOdds.Dreadnought=15\n"
    "enhancedOdds.Heavy Dreadnought=10\n"
    "enhancedOdds.Battleship=5\n";

// The odds of each main class and the monster by name, as the packed keys of those files
// hold them.
const std::string kClassOddsShown = "odds.Frigate=80\n"
                                    "odds.Destroyer=70\n"
                                    "odds.War Destroyer=50\n"
                                    "odds.Light Cruiser=65\n"
                                    "odds.Heavy Cruiser=60\n"
                                    "odds.New Heavy Cruiser=45\n"
                                    "odds.Heavy Battlecruiser=55\n"
                                    "odds.Carrier=20\n"
                                    "odds.Dreadnought=30\n"
                                    "odds.Battleship=10\n"
                                    "odds.Monster=10\n";

// What --show prints for those files.
const std::string kShown =
    "multiplier=1.25\n"
    "UIType=Commodore\n"
    "type=Single\n"
    "rrace=Federation,Klingon,Romulan,Lyran,Hydran,Gorn,ISC,Mirak\n"
    "srace=Federation,Klingon,Romulan,Lyran,Hydran,Gorn,ISC,Unaligned Pirates\n"
    "hull=Frigate,Destroyer,War Destroyer,Light Cruiser,Heavy Cruiser,New Heavy Cruiser,"
    "Heavy Battlecruiser,Carrier,Dreadnought,Battleship\n"
    "hullpercentA=80,70,50,65\n"
    "hullpercentB=60,45,55,20\n"
    "hullpercentC=30,10,10\n" +
    kClassOddsShown +
    "era=Late\n"
    "X1EraSettings=Generate\n"
    "ModSupport=X1 Odds Boost,Fighter Loadouts,Force Era Created\n" +
    kEnhancedShown;

// One call's result. The code is 0 for success, 1 for a refusal or failure, and 2 for a wrong
// command line.
struct Answer {
    int code = -1; // -1: the window would open
    std::string out;
    std::string err;
};

class CommandLineTest : public ::testing::Test {
protected:
    // The registry value holds the Windows form of the folder that scriptsIni() and sfcIni() reach
    // through drive C. The two must agree, or the program would look elsewhere than the tests do.
    void SetUp() override {
        qmtest::ResetTheSettings();
        prefix.setString(kOpFacts.registryKey, kOpFacts.registryValue, "C:\\Games\\OP");
        writeFiles();
    }
    // Kept apart from SetUp so that a table of cases can put the files back between its rows.
    void writeFiles() const {
        WriteBytes(scriptsIni(), kScriptsIni);
        WriteBytes(sfcIni(), kSfcIni);
    }
    // Keeps the prefix and values of the last call from reaching the next test, whose folders are
    // different ones.
    void TearDown() override { qmtest::ResetTheSettings(); }

    std::filesystem::path scriptsIni() const {
        return prefix.onDriveC("Games/OP/Assets/Scripts/scripts.ini");
    }
    std::filesystem::path sfcIni() const { return prefix.onDriveC("Games/OP/sfc.ini"); }

    // Static because a call gets nothing from the fixture but its arguments; the prefix reaches it
    // through the environment, as in a real run.
    static Answer run(std::vector<std::string_view> arguments) {
        cli::Printed printed;
        const std::optional<int> code =
            cli::RunCommandLine("QuellmarkOP", cli::OpCommandLine(), arguments, printed);
        // An empty optional means that the command line leaves the work to the window, which
        // becomes -1 here.
        return {code.value_or(-1), printed.out, printed.err};
    }

    // Fails unless both files are as the test wrote them.
    void expectUntouched() const {
        // Compares whole files, so a rewritten file with the same values but other spacing or
        // order would fail as well.
        EXPECT_EQ(ReadBytes(scriptsIni()), kScriptsIni);
        EXPECT_EQ(ReadBytes(sfcIni()), kSfcIni);
    }

    // Both folders must be declared before environment, which is built from their paths.
    WinePrefix prefix;
    TempDir home;
    // The command line settles its prefix as a player's run does: it finds the test's prefix
    // through WINEPREFIX, and keeps what it found under the test's home folder.
    ScopedEnvironment environment{HomeEnvironment(home.path().string(), prefix.root().string())};
};

// `text` with each "key=old" line of the list made "key=new".
std::string WithLines(std::string text,
                      const std::vector<std::pair<std::string, std::string>>& lines) {
    // The changes are applied one after another, each to the text left by the one before.
    for (const auto& [from, to] : lines) {
        // The line break on each side makes this match whole lines only: race=0 cannot match
        // inside an rrace line. The first line of the text has no break before it and so cannot be
        // named.
        const std::size_t at = text.find("\n" + from + "\r\n");
        EXPECT_NE(at, std::string::npos) << from;
        // Without this check a missing line would do damage: npos + 1 wraps to 0, and the
        // replacement would overwrite the start of the text.
        if (at != std::string::npos) {
            // Starts one past the line break and replaces only the old text, so the CRLF endings
            // stay.
            text.replace(at + 1, from.size(), to);
        }
    }
    return text;
}

TEST_F(CommandLineTest, ShowPrintsEverySettingByItsKeyAsTheDialogShowsIt) {
    const Answer shown = run({"--show"});
    EXPECT_EQ(shown.code, 0);
    // The enhanced shiplist keys are printed although the file has none of them; their defaults
    // are shown, and showing does not write them.
    EXPECT_EQ(shown.out, kShown);
    EXPECT_EQ(shown.err, "");
    expectUntouched();
}

TEST_F(CommandLineTest, NoArgumentsAndAPrefixAloneOpenTheWindow) {
    EXPECT_EQ(run({}).code, -1);
    // --prefix only says where the game is. With nothing to show or store, the window still opens,
    // now on that prefix.
    EXPECT_EQ(run({"--prefix", prefix.root().c_str()}).code, -1);
    expectUntouched();
}

// Each setting through --set: the one line of --show and the file's lines that change; every
// other byte of both files stays as it was.
TEST_F(CommandLineTest, EverySettingIsStoredThroughSetAndShownBack) {
    // One row is one --set. Lines not listed for a file must keep their bytes.
    struct Case {
        std::string_view set;
        // The canonical form, which may differ from what was typed: names get their own spelling,
        // and lists are put in the setting's order.
        std::string shownLine;
        // Pairs of old and new lines for WithLines; an empty list means that the file must not
        // change.
        std::vector<std::pair<std::string, std::string>> scriptsLines;
        std::vector<std::pair<std::string, std::string>> sfcLines;
    };
    // Four odds share a number, lowest byte first: 1,2,3,4 is 1 + 2*256 + 3*65536 + 4*16777216 =
    // 67305985. Races and hulls are sums of bits: Frigate (8) and Battleship (4096) make 4104.
    // ModSupport changes only its options' bits: with all of them off it is -31, and Fighter
    // Loadouts adds 4, giving -27. In the Mixed mode race takes over the value of srace, so
    // type=Mixed changes two lines.
    const Case cases[] = {
        {"multiplier=2.37", "multiplier=2.37", {{"multiplier=1.25", "multiplier=2.37"}}, {}},
        {"multiplier=0.5", "multiplier=0.5", {{"multiplier=1.25", "multiplier=0.50"}}, {}},
        {"multiplier=3", "multiplier=3", {{"multiplier=1.25", "multiplier=3.00"}}, {}},
        {"MULTIPLIER=1.10", "multiplier=1.1", {{"multiplier=1.25", "multiplier=1.10"}}, {}},
        {"UIType=admiral", "UIType=Admiral", {}, {{"UIType=1", "UIType=2"}}},
        {"uitype=Captain", "UIType=Captain", {}, {{"UIType=1", "UIType=0"}}},
        {"type=Mixed", "type=Mixed", {{"type=0", "type=1"}, {"race=0", "race=65663"}}, {}},
        {"rrace=Federation, orion cartel",
         "rrace=Federation,Orion Cartel",
         {{"rrace=255", "rrace=257"}},
         {}},
        {"srace=Monster,Syndicate",
         "srace=Syndicate,Monster",
         {{"srace=65663", "srace=139264"}},
         {}},
        {"hull=Frigate,Battleship", "hull=Frigate,Battleship", {{"hull=8184", "hull=4104"}}, {}},
        {"hullpercentA=1,2,3,4",
         "hullpercentA=1,2,3,4",
         {{"hullpercentA=1093813840", "hullpercentA=67305985"}},
         {}},
        {"hullpercentB=100, 0, 7, 9",
         "hullpercentB=100,0,7,9",
         {{"hullpercentB=339160380", "hullpercentB=151453796"}},
         {}},
        // Spaces before and after each value of a list are not part of it.
        {"hullpercentB=100 ,0 , 7 ,9 ",
         "hullpercentB=100,0,7,9",
         {{"hullpercentB=339160380", "hullpercentB=151453796"}},
         {}},
        {"hullpercentC=5,6,10",
         "hullpercentC=5,6,10",
         {{"hullpercentC=657950", "hullpercentC=656901"}},
         {}},
        {"era=advanced", "era=Advanced", {{"era=2", "era=3"}}, {}},
        {"era=Use Game's", "era=Use Game's", {{"era=2", "era=4"}}, {}},
        {"era=adv", "era=Advanced", {{"era=2", "era=3"}}, {}},
        {"X1EraSettings=late era",
         "X1EraSettings=Late Era",
         {{"X1EraSettings=1", "X1EraSettings=2"}},
         {}},
        {"X1EraSettings=None", "X1EraSettings=None", {{"X1EraSettings=1", "X1EraSettings=0"}}, {}},
        {"ModSupport=Fighter Loadouts",
         "ModSupport=Fighter Loadouts",
         {{"ModSupport=-9", "ModSupport=-27"}},
         {}},
        {"ModSupport=", "ModSupport=", {{"ModSupport=-9", "ModSupport=-31"}}, {}},
        // One class's odds by its name: only its byte of its packed key changes (80 to 60 in
        // the lowest byte of A, 20 to 99 in the highest of B).
        {"odds.Frigate=60",
         "odds.Frigate=60",
         {{"hullpercentA=1093813840", "hullpercentA=1093813820"}},
         {}},
        {"odds.carrier=99",
         "odds.Carrier=99",
         {{"hullpercentB=339160380", "hullpercentB=1664560444"}},
         {}},
        {"ODDS.HEAVY BATTLECRUISER=0",
         "odds.Heavy Battlecruiser=0",
         {{"hullpercentB=339160380", "hullpercentB=335555900"}},
         {}},
        // Every value is read without the spaces and tabs around it, and names without
        // regard to case, whitespace and punctuation, setting names as well.
        {"multiplier= 2.5\t", "multiplier=2.5", {{"multiplier=1.25", "multiplier=2.50"}}, {}},
        {"hullpercentA=\t1,\t2 ,3\t, 4",
         "hullpercentA=1,2,3,4",
         {{"hullpercentA=1093813840", "hullpercentA=67305985"}},
         {}},
        {"era=use games", "era=Use Game's", {{"era=2", "era=4"}}, {}},
        {"era=\tUSE-GAMES ", "era=Use Game's", {{"era=2", "era=4"}}, {}},
        {"ModSupport=\t", "ModSupport=", {{"ModSupport=-9", "ModSupport=-31"}}, {}},
        {"Hull Percent A=1,2,3,4",
         "hullpercentA=1,2,3,4",
         {{"hullpercentA=1093813840", "hullpercentA=67305985"}},
         {}},
        {"odds-war destroyer=\t7",
         "odds.War Destroyer=7",
         {{"hullpercentA=1093813840", "hullpercentA=1090995792"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.set));
        // Each row starts from the original files; otherwise the changes would pile up and the old
        // lines would no longer be found.
        writeFiles();
        const Answer set = run({"--set", c.set, "--show"});
        EXPECT_EQ(set.code, 0) << set.err;
        EXPECT_EQ(set.err, "");
        // Keeps the equals sign, so that hull= does not find the hullpercentA line.
        const std::string key = c.shownLine.substr(0, c.shownLine.find('=') + 1);
        // The added line break lets the first printed line be found the same way as the others.
        const std::string lines = "\n" + set.out;
        const std::size_t at = lines.find("\n" + key);
        ASSERT_NE(at, std::string::npos) << set.out;
        // Cuts out the line from behind its leading break up to the next one and compares all of
        // it.
        EXPECT_EQ(lines.substr(at + 1, lines.find('\n', at + 1) - at - 1), c.shownLine);
        EXPECT_EQ(ReadBytes(scriptsIni()), WithLines(kScriptsIni, c.scriptsLines));
        EXPECT_EQ(ReadBytes(sfcIni()), WithLines(kSfcIni, c.sfcLines));
        // The --show beside --set could print values still held from the change; this call gives
        // no --set.
        EXPECT_EQ(run({"--show"}).out.find(c.shownLine) != std::string::npos, true)
            << "shown from the files, afresh";
    }
}

TEST_F(CommandLineTest, SeveralSetsAreCheckedTogetherAndWrittenTogether) {
    // The odds 30,10,55 alter the monster's share, which is allowed only in the Mixed mode with
    // the monster in srace. Both come from this same call, so the rules are judged on the combined
    // result. The first argument also shows that --set=NAME=VALUE splits the option at its first
    // equals sign.
    const Answer set = run({"--set=type=Mixed", "--set", "srace=Monster,Klingon", "--set",
                            "hullpercentC=30,10,55", "--set", "multiplier=1.5"});
    EXPECT_EQ(set.code, 0) << set.err;
    EXPECT_EQ(set.out, "") << "nothing printed without --show";
    // srace is 131072 (Monster) + 2 (Klingon) = 131074, and race follows it in the Mixed mode. The
    // odds pack to 30 + 10*256 + 55*65536 = 3607070.
    EXPECT_EQ(ReadBytes(scriptsIni()),
              WithLines(kScriptsIni, {{"multiplier=1.25", "multiplier=1.50"},
                                      {"type=0", "type=1"},
                                      {"srace=65663", "srace=131074"},
                                      {"race=0", "race=131074"},
                                      {"hullpercentC=657950", "hullpercentC=3607070"}}))
        << "the monster's odds (55) change with the monster in the Mixed mode";
}

// A value the dialog could not store: the reason on the standard error, exit 1, and neither
// file touched, whatever else the call asked.
TEST_F(CommandLineTest, AValueTheDialogCouldNotStoreIsRefusedWithItsReasonAndNothingIsWritten) {
    struct Case {
        std::vector<std::string_view> arguments;
        // Only a part of the message, so a case need not repeat the setting's name or the quoted
        // value.
        std::string reason;
    };
    // A list of odds is compared value by value with what is stored. With hull=Frigate, the odds
    // 80,1,50,65 are refused for Destroyer alone (70 to 1), while War Destroyer and Light Cruiser,
    // also unticked, pass because they keep 50 and 65. The multiplier has to be plain decimal: 1e0
    // is refused although it equals 1.
    const Case cases[] = {
        {{"--set", "multiplier=3.01"}, "from 0.5 to 3 in steps of 0.01"},
        {{"--set", "multiplier=0.49"}, "from 0.5 to 3 in steps of 0.01"},
        {{"--set", "multiplier=1.005"}, "in steps of 0.01"},
        {{"--set", "multiplier=1e0"}, "in steps of 0.01"},
        {{"--set", "multiplier=nan"}, "in steps of 0.01"},
        {{"--set", "multiplier="}, "in steps of 0.01"},
        {{"--set", "hullpercentA=101,1,1,1"}, "odds are at most 100 percent"},
        {{"--set", "hullpercentA=-1,1,1,1"}, "odds are whole percents, from 0 to 100"},
        {{"--set", "hullpercentA=1.5,1,1,1"}, "odds are whole percents"},
        {{"--set", "hullpercentA=1,2,3"}, "it holds 4 odds"},
        {{"--set", "hullpercentC=1,2,3,4"}, "it holds 3 odds"},
        {{"--set", "UIType=General"}, "\"General\" is no AI level of this game"},
        {{"--set", "UIType="}, "is no AI level"},
        {{"--set", "type=Both"}, "is no race mode"},
        {{"--set", "rrace=Federation,Vulcan"}, "\"Vulcan\" is no race of this game"},
        {{"--set", "hull=Cutter"}, "is no hull class"},
        // A beginning of more than one name is ambiguous, and the names are given.
        {{"--set", "rrace=H"}, "ambiguous race \"H\": Hydran or House of Korgath"},
        {{"--set", "UIType=c"}, "ambiguous AI level \"c\": Captain or Commodore"},
        {{"--set", "hull=heavy"},
         "ambiguous hull class \"heavy\": Heavy Cruiser or Heavy Battlecruiser"},
        {{"--set", "era=Modern"}, "is no era"},
        {{"--set", "X1EraSettings=Sometimes"}, "is no late years treatment"},
        {{"--set", "ModSupport=Turbo"}, "is no option"},
        // The race rule: OK would write the set, then keep the window open.
        {{"--set", "rrace="}, "You must select at least one race to continue. (rrace)"},
        {{"--set", "type=Mixed", "--set", "srace=Orion Cartel,Vulcan"}, "is no race"},
        {{"--set", "type=Mixed", "--set", "srace="}, "select at least one race"},
        // The monster rule: its odds change only in the Mixed mode with the monster ticked.
        {{"--set", "hullpercentC=30,10,50"}, "the monster's odds change only in the Mixed mode"},
        {{"--set", "type=Mixed", "--set", "hullpercentC=30,10,50"}, "the monster's odds"},
        // A class's odds change only while it is ticked and the hull table is in use.
        {{"--set", "hull=Frigate", "--set", "hullpercentA=80,1,50,65"},
         "the odds of Destroyer cannot change while it is not in hull"},
        {{"--set", "ModSupport=Enhanced Shiplist", "--set", "hull=Frigate"},
         "the hull classes cannot change while the Enhanced Shiplist option is on"},
        {{"--set", "ModSupport=Enhanced Shiplist", "--set", "hullpercentA=1,70,50,65"},
         "the odds of Frigate cannot change while the Enhanced Shiplist option is on"},
        // A class's odds by its name keep the same rules.
        {{"--set", "hull=Frigate", "--set", "odds.Destroyer=5"},
         "the odds of Destroyer cannot change while it is not in hull"},
        {{"--set", "odds.Monster=50"}, "the monster's odds change only in the Mixed mode"},
        {{"--set", "odds.Frigate=101"}, "odds.Frigate: odds are at most 100 percent, not \"101\""},
        {{"--set", "odds.Frigate=8 0"}, "odds are whole percents, from 0 to 100, not \"8 0\""},
        {{"--set", "enhancedOdds.Tug=5"}, "the enhanced shiplist settings change only while"},
        {{"--set", "ModSupport=Enhanced Shiplist", "--set", "EnhHull=Battleship", "--set",
          "enhancedOdds.Tug=5"},
         "the odds of Tug cannot change while it is not in EnhHull"},
        // A good value beside a refused one is not written either.
        {{"--set", "multiplier=2", "--set", "era=Modern"}, "is no era"},
        {{"--reset", "--set", "multiplier=9", "--show"},
         "multiplier: the multiplier is a number from 0.5 to 3 in steps of 0.01, not \"9\""},
    };
    for (const Case& c : cases) {
        // Names the case by its last argument, usually the one that is refused.
        SCOPED_TRACE(std::string(c.arguments.back()));
        const Answer refused = run(c.arguments);
        EXPECT_EQ(refused.code, 1);
        EXPECT_NE(refused.err.find(c.reason), std::string::npos) << refused.err;
        // This closing line tells the player that valid values in the same call were dropped too.
        EXPECT_NE(refused.err.find("QuellmarkOP: nothing was saved\n"), std::string::npos);
        // A refused call prints no settings, even when --show was given with it, as in the last
        // case.
        EXPECT_EQ(refused.out, "");
        expectUntouched();
    }
}

// The enhanced shiplist dialog's keys, saved as its OK saves them: all eight, beside the main
// keys, which keep their text.
TEST_F(CommandLineTest, TheEnhancedShiplistSettingsAreStoredAsThatDialogsOkStoresThem) {
    // Short and loosely typed names are completed: "rare ships" is the beginning of "Rare Ships
    // and..." and is taken because no other name begins that way.
    const Answer set = run({"--set", "ModSupport=Enhanced Shiplist", "--set",
                            "EnhHull=Battleship, small auxiliary", "--set", "EnhRoles=Scout",
                            "--set", "EnhhullpercentE=5,15,10,99", "--set",
                            "EnhProductionAvailability=rare ships", "--show"});
    // ASSERT, as the checks below would only repeat the failure if nothing had been stored.
    ASSERT_EQ(set.code, 0) << set.err;
    // Each line is sought with its breaks on both sides, so that a longer value beginning the same
    // way does not pass.
    for (const char* line :
         {"\nEnhHull=Small Auxiliary,Battleship\n", "\nEnhRoles=Scout\n",
          "\nEnhhullpercentE=5,15,10,99\n", "\nEnhProductionAvailability=Rare Ships and...\n"}) {
        EXPECT_NE(set.out.find(line), std::string::npos) << line << set.out;
    }
    const std::string saved = ReadBytes(scriptsIni());
    // EnhHull is one bit for each of the two classes, 512 + 536870912 = 536871424. EnhhullpercentE
    // is 5 + 15*256 + 10*65536 + 99*16777216 = 1661603589. EnhhullpercentA was not set in this
    // call, yet it is written with its defaults 2,2,2,5.
    for (const char* line :
         {"\r\nEnhHull=536871424\r\n", "\r\nEnhRoles=8192\r\n",
          "\r\nEnhhullpercentE=1661603589\r\n", "\r\nEnhProductionAvailability=2\r\n",
          "\r\nEnhhullpercentA=84017666\r\n"}) {
        EXPECT_NE(saved.find(line), std::string::npos) << line << saved;
    }
    std::string others = saved;
    // The search resumes at the same position, because erasing a line brings the next one to just
    // behind the break that was kept.
    for (std::size_t at = others.find("\nEnh"); at != std::string::npos;
         at = others.find("\nEnh", at)) {
        // Removes the line together with its own break but leaves the break before it, so the
        // remaining text joins up exactly.
        others.erase(at + 1, others.find('\n', at + 1) - at);
    }
    // The options given replace the whole list: the three that were on go off (back to -31) and
    // Enhanced Shiplist adds 8, which makes -23.
    EXPECT_EQ(others, WithLines(kScriptsIni, {{"ModSupport=-9", "ModSupport=-23"}}))
        << "the eight enhanced keys are all that was added";
}

TEST_F(CommandLineTest, TheEnhancedShiplistSettingsKeepThatDialogsRules) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string reason;
    };
    // In the third case only Small Auxiliary differs from its default odds of 2,2,2,5, so it alone
    // is named, although the other three classes are not in EnhHull either.
    const Case cases[] = {
        {{"--set", "EnhRoles=Scout"},
         "EnhRoles: the enhanced shiplist settings change only while the Enhanced Shiplist "
         "option is on (ModSupport)"},
        {{"--set", "ModSupport=Enhanced Shiplist", "--set", "EnhRoles=Pirate"},
         "\"Pirate\" is no ship role"},
        {{"--set", "ModSupport=Enhanced Shiplist", "--set", "EnhHull=Battleship", "--set",
          "EnhhullpercentA=1,2,2,5"},
         "the odds of Small Auxiliary cannot change while it is not in EnhHull"},
        {{"--set", "ModSupport=Enhanced Shiplist", "--set", "EnhhullpercentB=7,7,70,101"},
         "odds are at most 100 percent"},
        {{"--set", "ModSupport=Enhanced Shiplist", "--set", "EnhProductionAvailability=All"},
         "is no production availability"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arguments.back()));
        const Answer refused = run(c.arguments);
        EXPECT_EQ(refused.code, 1);
        // Only a part of the message is sought, since the setting's name and a list of valid names
        // may stand around it.
        EXPECT_NE(refused.err.find(c.reason), std::string::npos) << refused.err;
        expectUntouched();
    }
}

TEST_F(CommandLineTest, EachRefusalOfOneCallHasALineOfItsOwn) {
    const Answer refused =
        run({"--set", "multiplier=5", "--set", "era=Modern", "--set", "UIType=x"});
    EXPECT_EQ(refused.code, 1);
    // Three refusals and the closing line that nothing was saved. Checking goes on after the first
    // bad value, so one call reports them all.
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 4) << refused.err;
    expectUntouched();
}

// A wrong command line: one line naming it, with the way to --help; exit 2, nothing written.
TEST_F(CommandLineTest, AWrongCommandLineIsOneLineWithAHintToHelpAndExitTwo) {
    struct Case {
        std::vector<std::string_view> arguments;
        // The text between the program's name and the hint; the loop adds both.
        std::string line;
    };
    // Options may be shortened but setting names may not, so odds.Frigat is unknown while --s is
    // merely ambiguous. race is a key of scripts.ini but no setting: it is written from type and
    // srace. In the last case the valid --set before the unknown option must not be carried out.
    const Case cases[] = {
        {{"--frob"}, "unknown option '--frob'"},
        {{"-s"}, "unexpected argument '-s'"},
        {{"show"}, "unexpected argument 'show'"},
        {{"--show", "--"}, "no arguments are taken after '--'"},
        {{"--s"}, "ambiguous option '--s': --show or --set"},
        {{"-x"}, "unexpected argument '-x'"},
        {{"--set", "odds.Frigat=5"}, "unknown setting 'odds.Frigat'"},
        {{"--show=yes"}, "option '--show' takes no argument"},
        {{"--set"}, "option '--set' needs NAME=VALUE"},
        {{"--prefix"}, "option '--prefix' needs DIR"},
        {{"--prefix="}, "option '--prefix' needs a folder"},
        {{"--set", "multiplier"}, "--set needs NAME=VALUE, not 'multiplier'"},
        {{"--set", "=1"}, "--set needs NAME=VALUE, not '=1'"},
        {{"--set", "colour=red"}, "unknown setting 'colour'"},
        {{"--set", "race=1"}, "unknown setting 'race'"},
        {{"--json"}, "--json goes with --show or --list-prefixes"},
        {{"--json", "--reset"}, "--json goes with --show or --list-prefixes"},
        {{"--list-prefixes", "--show"}, "--list-prefixes goes without --show, --set and --reset"},
        {{"--list-prefixes", "--reset"}, "--list-prefixes goes without --show, --set and --reset"},
        {{"--list-prefixes", "--set", "multiplier=2"},
         "--list-prefixes goes without --show, --set and --reset"},
        {{"--game", "/g", "--list-prefixes"}, "--game goes without --prefix and --list-prefixes"},
        {{"--game="}, "option '--game' needs a folder"},
        {{"--show", "--set", "multiplier=2", "--bogus"}, "unknown option '--bogus'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Answer wrong = run(c.arguments);
        EXPECT_EQ(wrong.code, 2);
        // Compares the whole error text, so a second line or a list of reasons would fail.
        EXPECT_EQ(wrong.err, "QuellmarkOP: " + c.line + " (see 'QuellmarkOP --help')\n");
        EXPECT_EQ(wrong.out, "");
        expectUntouched();
    }
}

TEST_F(CommandLineTest, OptionsMayBeShortenedWhileTheyStayUnambiguous) {
    // --sh is enough to tell --show from --set, where --s is not.
    EXPECT_EQ(run({"--sh"}).out, kShown);
    // An opening brace is enough here to show that --js was read as --json and changed the form of
    // the output.
    EXPECT_EQ(run({"--sh", "--js"}).out.front(), '{');
    EXPECT_EQ(run({"--vers"}).code, 0);
}

// What Reset Defaults and OK store: the dialog's defaults for everything OK writes, and the
// Mixed mode's races kept.
TEST_F(CommandLineTest, ResetStoresWhatResetDefaultsAndOkStore) {
    // Starts from values unlike the defaults, so that a key the reset forgets would keep its odd
    // value and be noticed. ModSupport=8 has the Enhanced Shiplist option on, which normally locks
    // the hull classes and their odds; the reset has to get past that.
    WriteBytes(scriptsIni(), WithLines(kScriptsIni, {{"multiplier=1.25", "multiplier=2.50"},
                                                     {"rrace=255", "rrace=-1"},
                                                     {"hull=8184", "hull=8"},
                                                     {"hullpercentA=1093813840", "hullpercentA=0"},
                                                     {"era=2", "era=0"},
                                                     {"X1EraSettings=1", "X1EraSettings=3"},
                                                     {"ModSupport=-9", "ModSupport=8"}}));
    const Answer reset = run({"--reset", "--show"});
    EXPECT_EQ(reset.code, 0) << reset.err;
    // The eight races shown for the Single mode come from the reset, as the file held rrace=-1
    // before.
    EXPECT_EQ(reset.out, "multiplier=1.7\n"
                         "UIType=Admiral\n"
                         "type=Single\n"
                         "rrace=Federation,Klingon,Romulan,Lyran,Hydran,Gorn,ISC,Mirak\n"
                         "srace=Federation,Klingon,Romulan,Lyran,Hydran,Gorn,ISC,Unaligned "
                         "Pirates\n"
                         "hull=Frigate,Destroyer,War Destroyer,Light Cruiser,Heavy Cruiser,New "
                         "Heavy Cruiser,Heavy Battlecruiser,Carrier,Dreadnought,Battleship\n"
                         "hullpercentA=80,70,50,65\n"
                         "hullpercentB=60,45,55,20\n"
                         "hullpercentC=30,10,10\n" +
                             kClassOddsShown +
                             "era=Use Game's\n"
                             "X1EraSettings=Generate\n"
                             "ModSupport=X1 Odds Boost,Fighter Loadouts\n" +
                             kEnhancedShown);
    // Only three lines differ from the starting text, because the other defaults equal what it
    // already holds. ModSupport is 2 (X1 Odds Boost) + 4 (Fighter Loadouts) = 6.
    EXPECT_EQ(ReadBytes(scriptsIni()),
              WithLines(kScriptsIni, {{"multiplier=1.25", "multiplier=1.70"},
                                      {"era=2", "era=4"},
                                      {"ModSupport=-9", "ModSupport=6"}}));
    // The AI level lives in sfc.ini, so the reset has to write both files; 2 is Admiral.
    EXPECT_EQ(ReadBytes(sfcIni()), WithLines(kSfcIni, {{"UIType=1", "UIType=2"}}));
}

TEST_F(CommandLineTest, ResetComesBeforeTheSetsOfTheSameCall) {
    // --reset stands last, yet it is carried out first. In the typed order era would end at its
    // default of 4, not at 0 for Early.
    EXPECT_EQ(run({"--set", "era=Early", "--reset"}).code, 0);
    EXPECT_NE(ReadBytes(scriptsIni()).find("\r\nera=0\r\n"), std::string::npos);
}

TEST_F(CommandLineTest, HelpNamesEveryOptionAndSettingAndVersionTheProgramsVersion) {
    // --help wins over --show: the output begins with the usage line and not with settings.
    const Answer help = run({"--show", "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out.rfind("Usage: QuellmarkOP [OPTION]...\n", 0), 0u) << help.out;
    // Each name is sought alone on an indented line, so a mention inside a description does not
    // count, and hull is not satisfied by hullpercentA.
    for (const char* word : {"--show",
                             "--json",
                             "--set NAME=VALUE",
                             "--reset",
                             "--list-prefixes",
                             "--prefix DIR",
                             "-h, --help",
                             "--version",
                             "multiplier",
                             "UIType",
                             "type",
                             "rrace",
                             "srace",
                             "hull",
                             "hullpercentA",
                             "hullpercentB",
                             "hullpercentC",
                             "era",
                             "X1EraSettings",
                             "ModSupport",
                             "odds.CLASS",
                             "enhancedOdds.CLASS"}) {
        EXPECT_NE(help.out.find(std::string("\n  ") + word + "\n"), std::string::npos) << word;
    }
    const Answer version = run({"--version"});
    EXPECT_EQ(version.code, 0);
    // The version is compared with the one in the program's facts, so the two cannot drift apart.
    EXPECT_EQ(version.out, std::string("QuellmarkOP ") + kOpFacts.fileVersion + "\n");
    expectUntouched();
}

// Each odds key says whose odds it carries, in the order of its four values.
TEST(CommandLineHelpTest, EachOddsKeyNamesTheClassesOfItsValuesInOrder) {
    // The order of the classes is the order of the bytes, lowest first, so a wrong text here would
    // lead a player to set another class's odds.
    const std::pair<const char*, const char*> cases[] = {
        {"hullpercentA", "the odds of Frigate, Destroyer, War Destroyer and Light Cruiser"},
        {"hullpercentB",
         "the odds of Heavy Cruiser, New Heavy Cruiser, Heavy Battlecruiser and Carrier"},
        {"hullpercentC", "the odds of Dreadnought, Battleship and the monster"},
        {"EnhhullpercentA",
         "the odds of Small Auxiliary, Large Auxiliary, Heavy Auxiliary and Light Tug"},
        {"EnhhullpercentB", "the odds of Tug, New Tug, Frigate and Destroyer"},
        {"EnhhullpercentC",
         "the odds of War Destroyer, Light Cruiser, War Cruiser and Heavy War Destroyer"},
        {"EnhhullpercentD",
         "the odds of Medium Cruiser, Heavy Cruiser, New Heavy Cruiser and Heavy BattleCruiser"},
        {"EnhhullpercentE", "the odds of Monitor, Dreadnought, Heavy Dreadnought and Battleship"},
    };
    for (const auto& [key, about] : cases) {
        const cli::SettingRow* row = cli::FindSetting(cli::OpCommandLine().rows, key);
        // ASSERT, because the next line reads through the pointer.
        ASSERT_NE(row, nullptr) << key;
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(row->about, about) << key;
    }
}

// The dialog's words for a failure, with this machine's reason; exit 1.
TEST_F(CommandLineTest, FailuresSpeakTheDialogsWordsWithTheCodeAndThisMachinesReason) {
    // The second number is the code that comes back in the message. Codes follow Windows
    // numbering, where 5 is access denied, and the text in brackets is this system's wording for
    // it.
    platform::test::FailProfileWrite(1, 5);
    const Answer unwritable = run({"--set", "multiplier=2"});
    EXPECT_EQ(unwritable.code, 1);
    EXPECT_EQ(unwritable.err,
              "QuellmarkOP: Error saving to scripts.ini; code 5. (Permission denied)\n");
    // The failed save must leave both files whole, with no part of the change written.
    expectUntouched();

    // Takes the write fault away, so that the next call meets the registry fault alone.
    platform::test::ClearFaults();
    // The game's folder is looked up in the registry, so a failure to open it appears as an error
    // reading scripts.ini.
    platform::test::FailRegistryOpen(2);
    const Answer unreadable = run({"--show"});
    EXPECT_EQ(unreadable.code, 1);
    // Tests only how the message begins; what follows the system's reason is left open.
    EXPECT_EQ(
        unreadable.err.rfind(
            "QuellmarkOP: Error reading from scripts.ini; code 2. (No such file or directory)", 0),
        0u)
        << unreadable.err;
    EXPECT_EQ(unreadable.out, "");
}

// A game found nowhere: the cause first, in one line that names the game this program edits
// (or the prefix named, and that it does not exist or does not hold the game); then where
// the program looked, unless the prefix named is no folder at all; then the window's words.
TEST(CommandLineWithoutTheGameTest, TheCauseComesFirstThenWhereTheProgramLooked) {
    TempDir home;
    // Only a path: this folder is never created, while the one named empty is, so the two causes
    // can be told apart.
    const std::string missing = (home.path() / "no-game").string();
    const std::string empty = (home.path() / "empty").string();
    std::filesystem::create_directories(empty);
    // Starts without the program's name, as it follows the cause in the same message.
    const std::string dialogWords =
        "Error reading from scripts.ini; code 2. (No such file or directory)\n";
    struct Case {
        std::optional<std::string> winePrefix;
        // The views point into the strings above, which live until the test ends.
        std::vector<std::string_view> arguments;
        std::string expected;
    };
    // The words in brackets name where the folder came from, WINEPREFIX or --prefix, so the player
    // knows which one to correct. An existing folder without the game gets the list of places
    // looked in, with itself as passed over.
    const Case cases[] = {
        {std::nullopt,
         {"--show"},
         "QuellmarkOP: no Wine prefix holds Starfleet Command Orion Pirates\n\n" +
             wine_prefixes::WhereTheGameIsSought() + "\n\n" + dialogWords},
        {missing,
         {"--show"},
         "QuellmarkOP: the Wine prefix " + missing + " does not exist (WINEPREFIX)\n\n" +
             dialogWords},
        {std::nullopt,
         {"--prefix", missing, "--set", "multiplier=2"},
         "QuellmarkOP: the Wine prefix " + missing + " does not exist (--prefix)\n\n" +
             dialogWords},
        {std::nullopt,
         {"--prefix", empty, "--show"},
         "QuellmarkOP: the Wine prefix " + empty +
             " does not hold Starfleet Command Orion Pirates (--prefix)\n\n" +
             wine_prefixes::WhereTheGameIsSought(
                 {empty + ": its registry does not hold the game"}) +
             "\n\n" + dialogWords},
        // Listing the prefixes reads no settings file: the window has no words for that.
        {std::nullopt,
         {"--list-prefixes"},
         "QuellmarkOP: no Wine prefix holds Starfleet Command Orion Pirates\n\n" +
             wine_prefixes::WhereTheGameIsSought() + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arguments.front()) + " " + c.winePrefix.value_or("-"));
        // Each case must search afresh; a prefix or setting kept from the case before could change
        // the answer.
        qmtest::ResetTheSettings();
        // Built inside the loop, so each case's variables are undone before the next case sets its
        // own.
        ScopedEnvironment environment{HomeEnvironment(home.path().string(), c.winePrefix)};
        cli::Printed printed;
        // Comparing with an optional also rejects an empty result, which would mean opening the
        // window instead of reporting the failure.
        EXPECT_EQ(cli::RunCommandLine("QuellmarkOP", cli::OpCommandLine(), c.arguments, printed),
                  std::optional<int>(1));
        EXPECT_EQ(printed.err, c.expected);
        EXPECT_EQ(printed.out, "");
    }
}

// The odds of the enhanced shiplist's classes by name: each changes its own byte of its
// packed key, and the dialog's eight keys are saved as its OK saves them.
TEST_F(CommandLineTest, EachEnhancedClassesOddsAreSetByItsName) {
    // EnhHull is not given, so its default list with all twenty classes applies and both classes
    // may change. The second name shows that case, spaces and the dot are ignored in setting
    // names.
    const Answer set =
        run({"--set", "ModSupport=Enhanced Shiplist", "--set", "enhancedOdds.Battleship=99",
             "--set", "enhanced odds tug=1", "--show"});
    ASSERT_EQ(set.code, 0) << set.err;
    EXPECT_NE(set.out.find("\nenhancedOdds.Battleship=99\n"), std::string::npos) << set.out;
    // The same change seen through the packed key: only the fourth value moves from 5 to 99.
    EXPECT_NE(set.out.find("\nEnhhullpercentE=5,15,10,99\n"), std::string::npos) << set.out;
    const std::string saved = ReadBytes(scriptsIni());
    // E: 5, 15, 10, 99; B: 1 (Tug), 7, 70, 60; the others as they read when missing.
    for (const char* line :
         {"\r\nEnhhullpercentE=1661603589\r\n", "\r\nEnhhullpercentB=1011222273\r\n",
          "\r\nEnhhullpercentA=84017666\r\n"}) {
        EXPECT_NE(saved.find(line), std::string::npos) << line << saved;
    }
}

// A refused value is quoted once, cut to 60 characters, its control characters escaped: a
// line of the error stays short whatever was typed.
TEST_F(CommandLineTest, ARefusedValueIsQuotedOnceAndCutShort) {
    // Far longer than the limit, so quoting it even once in full would drown the reason.
    const std::string huge(131000, '5');
    const Answer refused = run({"--set", "multiplier=" + huge, "--set", "era=a\nb"});
    EXPECT_EQ(refused.code, 1);
    // 57 digits and three dots make the 60 characters. The line break in the era value is printed
    // as a backslash and an n, so that each refusal keeps to one line.
    EXPECT_EQ(refused.err,
              "QuellmarkOP: multiplier: the multiplier is a number from 0.5 to 3 in steps of "
              "0.01, not \"" +
                  std::string(57, '5') +
                  "...\"\n"
                  "QuellmarkOP: era: \"a\\nb\" is no era of this game: Early, Middle, Late, "
                  "Advanced or Use Game's\n"
                  "QuellmarkOP: nothing was saved\n");
    expectUntouched();

    // Here the setting's name is too long, not its value. The same limit holds: x, 56 digits and
    // three dots.
    const Answer wrong = run({"--set", "x" + huge + "=1"});
    // An unknown name is a wrong command line, hence 2, whereas a refused value of a known setting
    // gives 1.
    EXPECT_EQ(wrong.code, 2);
    EXPECT_EQ(wrong.err, "QuellmarkOP: unknown setting '" + std::string("x") +
                             std::string(56, '5') + "...' (see 'QuellmarkOP --help')\n");
}

TEST_F(CommandLineTest, DashHIsHelp) {
    const Answer help = run({"-h"});
    EXPECT_EQ(help.code, 0);
    // Compares the full text with that of --help, so the short form cannot grow a help of its own.
    EXPECT_EQ(help.out, run({"--help"}).out);
    EXPECT_EQ(help.out.rfind("Usage: QuellmarkOP [OPTION]...\n", 0), 0u) << help.out;
}

// Each name a setting's value may hold, and each setting's name, reads back as itself when
// typed in capitals without its spaces and punctuation: no two of them read alike.
TEST(CommandLineNamesTest, EveryNameReadsBackAsItselfFolded) {
    // Drops exactly the separators that occur in the names and raises a to z by their distance
    // from 'a'. "Use Game's" becomes USEGAMES and "odds.War Destroyer" becomes ODDSWARDESTROYER.
    const auto shout = [](std::string_view name) {
        std::string out;
        for (char c : name) {
            if (c != ' ' && c != '.' && c != '\'' && c != '/') {
                out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            }
        }
        return out;
    };
    // Held by reference, because the test compares addresses of rows and a copy would have others.
    const cli::CommandLineEdition& edition = cli::OpCommandLine();
    for (const cli::SettingRow& row : edition.rows) {
        const std::string name = cli::SettingName(row);
        // Comparing addresses proves that the very same row is found, not merely one with an equal
        // name.
        EXPECT_EQ(cli::FindSetting(edition.rows, shout(name)), &row) << name;
        // Settings that take no names, such as the multiplier, have only their own name to check.
        if (row.names == nullptr) {
            continue;
        }
        const std::vector<std::string> names = row.names(edition.edition);
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::string reason;
            // Compares the position, so two names that fold alike would fail, either as ambiguous
            // or with the first one's index. On a failure, reason says why the name was refused.
            EXPECT_EQ(cli::NameIndex(names, shout(names[i]), "name", reason),
                      std::optional<std::size_t>(i))
                << name << ": " << names[i] << " " << reason;
        }
    }
}

} // namespace
} // namespace qmtest

// Each program as a player starts it on Windows: the game registered through the system's
// registry editor, the .exe started, its main dialog confirmed (OK, or Enter) or cancelled
// from outside the program, and the settings files read back through the system's profile
// functions. The programs are the build's, or those unpacked from the players' zip.
#include "child_process.h"
#include "editing/messages.h"
#include "editions/edition.h"
#include "platform/win32.h"
#include "registered_game.h"
#include "res/eaw/templates.h"
#include "res/op/templates.h"
#include "tests/support/program_facts.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace qmtest {
namespace {

// Long enough for a cold start under Wine on a busy machine; a program that shows nothing
// by then has failed.
constexpr DWORD kWaitMilliseconds = 60000;

struct Program {
    const char* name;
    const char* path; // the .exe, as the build names it
    const char* registryKey;
    const char* registryValue;
    const ui::DialogTemplate* mainDialog;
};

// The name the test list shows, in place of the parameter's bytes.
void PrintTo(const Program& program, std::ostream* out) {
    *out << program.name;
}

const Program kPrograms[] = {
    {"OP", QM_OP_PROGRAM, kOpFacts.registryKey, kOpFacts.registryValue, &res::op::kMainDialog},
    {"EAW", QM_EAW_PROGRAM, kEawFacts.registryKey, kEawFacts.registryValue, &res::eaw::kMainDialog},
};

// A scripts.ini as the game ships it: comments, other missions' sections, CRLF endings. The
// values are those a save of them gives back, but for the two a save must rewrite: the
// multiplier with two decimals, and the stale race set of the mission script (a single race
// set writes 0 there).
const std::string kScriptsIni = "; Settings of the multiplayer mission scripts.\r\n"
                                "[Mul_Patrol]\r\n"
                                "Waves=3\r\n"
                                "[Mul_Vantora]\r\n"
                                "; Vantora: AI fleets generated from the options below.\r\n"
                                "multiplier=1.3\r\n"
                                "type=0\r\n"
                                "rrace=255\r\n"
                                "srace=519\r\n"
                                "race=519\r\n"
                                "hull=8184\r\n"
                                "hullpercentA=169090600\r\n"
                                "hullpercentB=339160380\r\n"
                                "hullpercentC=657950\r\n"
                                "era=2\r\n"
                                "X1EraSettings=1\r\n"
                                "ModSupport=-9\r\n"
                                "[Mul_Convoy]\r\n"
                                "Freighters=6\r\n";
const std::string kSfcIni = "[Sound]\r\nVolume=7\r\n[UI]\r\nUIType=1\r\n";

struct Key {
    const char* section;
    const char* key;
    const char* value;
};

// What scripts.ini holds after OK straight after loading it: the multiplier as the program
// writes it, no mixed race set for the mission script, every other value as it was, and
// what the program does not own untouched.
constexpr Key kScriptsAfterOk[] = {
    {"Mul_Vantora", "multiplier", "1.30"},
    {"Mul_Vantora", "type", "0"},
    {"Mul_Vantora", "rrace", "255"},
    {"Mul_Vantora", "srace", "519"},
    {"Mul_Vantora", "race", "0"},
    {"Mul_Vantora", "hull", "8184"},
    {"Mul_Vantora", "hullpercentA", "169090600"},
    {"Mul_Vantora", "hullpercentB", "339160380"},
    {"Mul_Vantora", "hullpercentC", "657950"},
    {"Mul_Vantora", "era", "2"},
    {"Mul_Vantora", "X1EraSettings", "1"},
    {"Mul_Vantora", "ModSupport", "-9"},
    {"Mul_Patrol", "Waves", "3"},
    {"Mul_Convoy", "Freighters", "6"},
};
constexpr Key kSfcAfterOk[] = {
    {"UI", "UIType", "1"},
    {"Sound", "Volume", "7"},
};

// A settings file below the game's installation directory.
std::filesystem::path SettingsFile(const std::filesystem::path& game,
                                   const edition::SettingsFileLocation& location) {
    return std::filesystem::path(game.string() + '\\' + location.folder + location.name);
}

std::string Read(const std::filesystem::path& file, const Key& key) {
    char buffer[256] = {};
    GetPrivateProfileStringA(key.section, key.key, "(missing)", buffer, sizeof buffer,
                             file.string().c_str());
    return buffer;
}

// A button press on a dialog, as the dialog's own button sends it.
void Press(HWND dialog, int button) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

// The program title: the executable's file name without its folder and extension.
std::string TitleOf(const Program& program) {
    return std::filesystem::path(program.path).stem().string();
}

// The .exe under test: the build's, or the one of the same name in the folder that
// QM_PROGRAMS_FOLDER names, when set (the programs unpacked from the players' zip).
std::string ProgramFile(const Program& program) {
    const std::string built = SystemPath(program.path);
    const char* folder = std::getenv("QM_PROGRAMS_FOLDER");
    if (folder == nullptr || *folder == '\0') {
        return built;
    }
    return (std::filesystem::path(SystemPath(folder)) / std::filesystem::path(built).filename())
        .string();
}

// The Enter key, as the keyboard sends it to the window with the focus in the program.
void PressEnter(HWND dialog) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    HWND target = dialog;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info) != FALSE &&
        info.hwndFocus != nullptr) {
        target = info.hwndFocus;
    }
    PostMessageA(target, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    PostMessageA(target, WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC01C0001u));
}

void PressOk(HWND dialog) {
    Press(dialog, IDOK);
}

class ProgramRunTest : public ::testing::TestWithParam<Program> {
protected:
    const Program& program() const { return GetParam(); }
    std::string Command() const { return Quoted(ProgramFile(program())); }

    // Starts the program on the game's files as shipped, confirms its main dialog as
    // `confirm` does, and holds the files to what the program owns and left.
    void ExpectConfirmSaves(void (*confirm)(HWND));

    TempDir dir;
    const std::filesystem::path game = dir.path() / "Game";
};

TEST_P(ProgramRunTest, OkSavesTheLoadedValuesAndLeavesTheRestOfTheFiles) {
    ExpectConfirmSaves(&PressOk);
}

// Enter is OK, as a player confirms the dialog from the keyboard.
TEST_P(ProgramRunTest, EnterSavesTheLoadedValuesAndLeavesTheRestOfTheFiles) {
    ExpectConfirmSaves(&PressEnter);
}

void ProgramRunTest::ExpectConfirmSaves(void (*confirm)(HWND)) {
    const std::filesystem::path scriptsIni = SettingsFile(game, edition::kScriptsIni);
    const std::filesystem::path sfcIni = SettingsFile(game, edition::kSfcIni);
    WriteBytes(scriptsIni, kScriptsIni);
    WriteBytes(sfcIni, kSfcIni);
    RegisteredGame registered(program().registryKey, program().registryValue);
    ASSERT_TRUE(registered.Register(dir.path() / "game.reg", game.string()))
        << "the registry editor did not register " << game.string();

    ChildProcess running;
    ASSERT_TRUE(running.Start(Command())) << Command() << ": error " << GetLastError();
    const HWND dialog = running.WaitForWindow(program().mainDialog->caption, kWaitMilliseconds);
    ASSERT_NE(dialog, nullptr) << "no window \"" << program().mainDialog->caption << '"';
    confirm(dialog);
    const std::optional<DWORD> exitCode = running.WaitForExit(kWaitMilliseconds);
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end when confirmed";
    EXPECT_EQ(*exitCode, 0u);

    for (const Key& key : kScriptsAfterOk) {
        EXPECT_EQ(Read(scriptsIni, key), key.value) << key.section << ' ' << key.key;
    }
    for (const Key& key : kSfcAfterOk) {
        EXPECT_EQ(Read(sfcIni, key), key.value) << key.section << ' ' << key.key;
    }
    const std::string saved = ReadBytes(scriptsIni);
    EXPECT_NE(saved.find("; Settings of the multiplayer mission scripts."), std::string::npos)
        << saved;
    EXPECT_NE(saved.find("; Vantora: AI fleets generated from the options below."),
              std::string::npos)
        << saved;
}

// With no game registered: the program, started as `command`, says that it could not read
// in a box captioned `title`; OK, then Cancel in its main dialog, end it with exit code 0.
void ExpectReadErrorThenCancel(const std::string& command, const std::string& title,
                               const Program& program) {
    ASSERT_FALSE(RegisteredGame(program.registryKey, program.registryValue).Directory())
        << "the game is registered already";
    ChildProcess running;
    ASSERT_TRUE(running.Start(command)) << command << ": error " << GetLastError();
    const HWND box = running.WaitForWindow(title, kWaitMilliseconds);
    ASSERT_NE(box, nullptr) << "no message box captioned \"" << title << '"';
    bool said = false;
    constexpr std::string_view kStart = "Error reading from scripts.ini; code ";
    for (const std::string& text : ChildProcess::ChildTexts(box)) {
        if (text.starts_with(kStart)) {
            const long code = std::strtol(text.c_str() + kStart.size(), nullptr, 10);
            EXPECT_EQ(text, editing::ErrorReadingMessage(static_cast<DWORD>(code)));
            said = true;
        }
    }
    EXPECT_TRUE(said) << "the box does not say that reading failed";
    Press(box, IDOK);

    const HWND dialog = running.WaitForWindow(program.mainDialog->caption, kWaitMilliseconds);
    ASSERT_NE(dialog, nullptr) << "no window \"" << program.mainDialog->caption << '"';
    Press(dialog, IDCANCEL);
    const std::optional<DWORD> exitCode = running.WaitForExit(kWaitMilliseconds);
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end after Cancel";
    EXPECT_EQ(*exitCode, 0u);
}

TEST_P(ProgramRunTest, WithNoGameRegisteredItSaysSoAndCancelWritesNothing) {
    std::filesystem::create_directories(game);
    ExpectReadErrorThenCancel(Command(), TitleOf(program()), program());
    EXPECT_TRUE(std::filesystem::is_empty(game));
}

// The program title is the running file's name: a copy under another name, alone in a
// folder of its own (nothing beside it to load), captions its boxes with that name.
TEST_P(ProgramRunTest, ARenamedCopyInABareFolderCaptionsItsBoxesWithItsNewName) {
    const std::filesystem::path copy = dir.path() / "Bare Folder" / "Vantora Settings.exe";
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(ProgramFile(program()), copy);
    ExpectReadErrorThenCancel(Quoted(copy.string()), "Vantora Settings", program());
}

// What a run of the program's command line printed, with its exit code.
struct CommandRun {
    std::optional<DWORD> exitCode;
    std::string printed;
};

// Runs the program with `arguments`, its output redirected to a file, as a script does with
// "QuellmarkOP.exe --show > settings.txt".
CommandRun RunCommand(const std::string& command, const std::string& arguments,
                      const std::filesystem::path& output) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE file = CreateFileA(output.string().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return {};
    }
    CommandRun run;
    {
        ChildProcess running;
        if (running.Start(command + " " + arguments, file)) {
            run.exitCode = running.WaitForExit(kWaitMilliseconds);
        }
    }
    CloseHandle(file);
    run.printed = ReadBytes(output);
    return run;
}

// Started with arguments, each program answers on the output it was given and opens no
// window: --show prints every setting, --set changes only its key, and the exit codes say
// how it went. The registry is the system's: there is no --prefix.
TEST_P(ProgramRunTest, ItsCommandLineAnswersOnTheOutputItWasGiven) {
    const std::filesystem::path scriptsIni = SettingsFile(game, edition::kScriptsIni);
    WriteBytes(scriptsIni, kScriptsIni);
    WriteBytes(SettingsFile(game, edition::kSfcIni), kSfcIni);
    RegisteredGame registered(program().registryKey, program().registryValue);
    ASSERT_TRUE(registered.Register(dir.path() / "game.reg", game.string()));
    const std::filesystem::path output = dir.path() / "printed.txt";

    const CommandRun shown = RunCommand(Command(), "--show", output);
    ASSERT_EQ(shown.exitCode, std::optional<DWORD>(0)) << shown.printed;
    for (const char* line : {"multiplier=1.3\n", "UIType=Commodore\n", "type=Single\n",
                             "hullpercentB=60,45,55,20\n", "odds.Frigate=40\n"}) {
        EXPECT_NE(shown.printed.find(line), std::string::npos) << line << shown.printed;
    }

    const CommandRun set = RunCommand(Command(), "--set multiplier=2.5", output);
    ASSERT_EQ(set.exitCode, std::optional<DWORD>(0)) << set.printed;
    // The multiplier, and the mission script's race set as every save writes it (none in the
    // Single mode); every other byte as it was.
    std::string expected = kScriptsIni;
    expected.replace(expected.find("multiplier=1.3\r\n"), 16, "multiplier=2.50\r\n");
    expected.replace(expected.find("\r\nrace=519\r\n"), 12, "\r\nrace=0\r\n");
    EXPECT_EQ(ReadBytes(scriptsIni), expected);

    const CommandRun refused = RunCommand(Command(), "--set multiplier=9", output);
    EXPECT_EQ(refused.exitCode, std::optional<DWORD>(1)) << refused.printed;
    EXPECT_EQ(ReadBytes(scriptsIni), expected) << "a refused value saves nothing";
    const CommandRun wrong = RunCommand(Command(), "--prefix C:\\wine", output);
    EXPECT_EQ(wrong.exitCode, std::optional<DWORD>(2)) << wrong.printed;
    EXPECT_NE(wrong.printed.find("unknown option '--prefix'"), std::string::npos) << wrong.printed;
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramRunTest, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& tested) {
                             return std::string(tested.param.name);
                         });

} // namespace
} // namespace qmtest

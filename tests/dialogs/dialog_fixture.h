// A main dialog run as its program runs it, on a Wine prefix of the test's own with the
// game registered, driven through the user entry points. Each program's dialog test names
// its dialog class, its registry entry and its title.
#pragma once

#include "checkbox_bits.h"
#include "settings/mission_settings.h"
#include "tests/support/edition_handed.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wine_prefix.h"
#include "ui/program_title.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace qmtest {

// What a fixture needs of a program: where its game is registered and what it is called.
struct ProgramUnderTest {
    const char* registryKey;
    const char* registryValue;
    const char* gameFolder; // below C:, with forward slashes
    const char* title;
};

// A key's value as the profile functions read it; "<none>" when it is missing.
std::string ProfileValue(const std::filesystem::path& file, const char* section, const char* key);

template <class Dlg> class MainDialogFixture : public ::testing::Test {
protected:
    explicit MainDialogFixture(const ProgramUnderTest& program) : m_game(program.gameFolder) {
        qmtest::ResetTheSettings();
        prefix.setString(program.registryKey, program.registryValue, "C:\\" + WindowsPath(m_game));
        std::filesystem::create_directories(prefix.onDriveC(m_game + "/Assets/Scripts"));
        ui::SetProgramTitle(program.title);
    }
    // The record is the process's own: a test leaves it as it found it.
    ~MainDialogFixture() override {
        qmtest::ResetTheSettings();
        ui::SetProgramTitle("");
    }

    std::filesystem::path scriptsPath() const {
        return prefix.onDriveC(m_game + "/Assets/Scripts/scripts.ini");
    }
    std::filesystem::path sfcPath() const { return prefix.onDriveC(m_game + "/sfc.ini"); }

    // scripts.ini with these lines in its Mul_Vantora section, in the game's CRLF style.
    void writeScripts(std::initializer_list<const char*> lines) {
        std::string text = "[Mul_Vantora]\r\n";
        for (const char* line : lines) {
            text += std::string(line) + "\r\n";
        }
        WriteBytes(scriptsPath(), text);
    }

    static std::string value(const std::filesystem::path& file, const char* section,
                             const char* key) {
        return ProfileValue(file, section, key);
    }
    std::string scripts(const char* key) const { return value(scriptsPath(), "Mul_Vantora", key); }
    std::string sfc(const char* key) const { return value(sfcPath(), "UI", key); }

    // Runs the dialog; `act` is what the user does while it is open.
    INT_PTR run(const std::function<void(Dlg&)>& act) {
        host.Then([&](CDialog& d) { act(static_cast<Dlg&>(d)); });
        return dialog.DoModal();
    }

    // Runs a new dialog on scripts.ini with these lines, from the record the program starts
    // with; `act` is what the user does while it is open.
    INT_PTR runOn(const std::vector<std::string>& lines, const std::function<void(Dlg&)>& act) {
        std::string text = "[Mul_Vantora]\r\n";
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        WriteBytes(scriptsPath(), text);
        qmtest::ResetTheSettings();
        Dlg fresh;
        host.Then([&](CDialog&) { act(fresh); });
        return fresh.DoModal();
    }

    // Fails unless, opened on these lines, the dialog shows exactly `expected` of `boxes`
    // checked.
    void expectOnlyChecked(const std::vector<std::string>& lines,
                           std::span<const CheckboxBit> boxes, int expected) {
        runOn(lines, [&](Dlg& d) {
            for (const CheckboxBit& box : boxes) {
                EXPECT_EQ(checked(d, box.checkbox), box.checkbox == expected)
                    << "checkbox " << box.checkbox;
            }
            ui::InputTo(d).PressEsc();
        });
    }

    // Opens the dialog on these lines, ticks `box` and confirms with Enter.
    void tickAndConfirm(const std::vector<std::string>& lines, int box) {
        runOn(lines, [&](Dlg& d) {
            ui::DialogInput& user = ui::InputTo(d);
            EXPECT_TRUE(user.Click(box));
            user.PressEnter();
        });
    }

    // The shown state of a control.
    static const ui::ControlState& control(const CDialog& d, int id) {
        return *ui::StateOf(d).Find(id);
    }
    static bool checked(const CDialog& d, int id) {
        return ui::StateOf(d).Find(id)->check == BST_CHECKED;
    }
    static bool enabled(const CDialog& d, int id) { return ui::StateOf(d).Find(id)->enabled; }
    static const std::string& text(const CDialog& d, int id) {
        return ui::StateOf(d).Find(id)->text;
    }

    // What every control shows, to find what an action changed.
    struct Shown {
        int id;
        int check;
        std::string text;
        bool enabled;
        int curSel;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    static std::vector<Shown> shown(const CDialog& d) {
        std::vector<Shown> all;
        for (const ui::ControlState& c : ui::StateOf(d).Controls()) {
            all.push_back({c.id(), c.check, c.text, c.enabled, c.curSel});
        }
        return all;
    }

    WinePrefix prefix;
    ScriptedHost host;
    Dlg dialog;

private:
    static std::string WindowsPath(std::string path) {
        for (char& c : path) {
            c = c == '/' ? '\\' : c;
        }
        return path;
    }

    std::string m_game;
};

} // namespace qmtest

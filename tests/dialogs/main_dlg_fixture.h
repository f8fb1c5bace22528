// The OP main dialog run as the program runs it, on a Wine prefix of the test's own with
// the game registered at C:\Games\OP, driven through the user entry points.
#pragma once

#include "dialogs/op/main_dlg.h"
#include "settings/mission_settings.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"
#include "support/wine_prefix.h"
#include "ui/program_title.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qmtest {

inline constexpr const char* kOpKey = "Software\\Taldren\\Starfleet Command Orion Pirates";

class MainDlgTest : public ::testing::Test {
protected:
    MainDlgTest() {
        theSettings = CMissionSettings{};
        prefix.setString(kOpKey, "Directory", "C:\\Games\\OP");
        std::filesystem::create_directories(prefix.onDriveC("Games/OP/Assets/Scripts"));
        ui::SetProgramTitle("QuellmarkOP");
    }
    // The record is the process's own: a test leaves it as it found it.
    ~MainDlgTest() override {
        theSettings = CMissionSettings{};
        ui::SetProgramTitle("");
    }

    std::filesystem::path scriptsPath() const {
        return prefix.onDriveC("Games/OP/Assets/Scripts/scripts.ini");
    }
    std::filesystem::path sfcPath() const { return prefix.onDriveC("Games/OP/sfc.ini"); }

    // scripts.ini with these lines in its Mul_Vantora section, in the game's CRLF style.
    void writeScripts(std::initializer_list<const char*> lines) {
        std::string text = "[Mul_Vantora]\r\n";
        for (const char* line : lines) {
            text += std::string(line) + "\r\n";
        }
        WriteBytes(scriptsPath(), text);
    }

    // A key's value as the profile functions read it; "<none>" when it is missing.
    static std::string value(const std::filesystem::path& file, const char* section,
                             const char* key);
    std::string scripts(const char* key) const { return value(scriptsPath(), "Mul_Vantora", key); }
    std::string sfc(const char* key) const { return value(sfcPath(), "UI", key); }

    // Runs the dialog; `act` is what the user does while it is open.
    INT_PTR run(const std::function<void(CMainDlg&)>& act) {
        host.Then([&](CDialog& d) { act(static_cast<CMainDlg&>(d)); });
        return dialog.DoModal();
    }

    // The shown state of a control.
    static const ui::ControlState& control(const CDialog& d, int id) { return *d.Find(id); }
    static bool checked(const CDialog& d, int id) { return d.Find(id)->check == BST_CHECKED; }
    static bool enabled(const CDialog& d, int id) { return d.Find(id)->enabled; }
    static const std::string& text(const CDialog& d, int id) { return d.Find(id)->text; }

    WinePrefix prefix;
    ScriptedHost host;
    CMainDlg dialog;
};

} // namespace qmtest

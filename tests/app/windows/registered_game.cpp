#include "registered_game.h"

#include "child_process.h"
#include "platform/win32.h"
#include "tests/support/registry_32.h"
#include "tests/support/temp_dir.h"

namespace qmtest {

namespace {

constexpr DWORD kImportMilliseconds = 60000;

// A text inside double quotes in a .reg file.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\' || c == '"') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

} // namespace

RegisteredGame::RegisteredGame(std::string key, std::string value)
    : m_key(std::move(key)), m_value(std::move(value)) {}

RegisteredGame::~RegisteredGame() {
    if (!m_imported) {
        return;
    }
    if (!m_firstMade.empty()) {
        // The deepest first: a key goes only when what it holds has gone.
        std::string key = m_key;
        for (;;) {
            RegDeleteKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), kGameKeyView, 0);
            if (key.size() <= m_firstMade.size()) {
                break;
            }
            key.resize(key.rfind('\\'));
        }
        return;
    }
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, m_key.c_str(), 0, KEY_SET_VALUE | kGameKeyView,
                      &opened) != ERROR_SUCCESS) {
        return;
    }
    if (m_before) {
        RegSetValueExA(opened, m_value.c_str(), 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(m_before->c_str()),
                       static_cast<DWORD>(m_before->size() + 1));
    } else {
        RegDeleteValueA(opened, m_value.c_str());
    }
    RegCloseKey(opened);
}

std::string RegisteredGame::RegText(const std::string& key, const std::string& value,
                                    const std::string& directory) {
    // A 64-bit system's editor writes the 32-bit view's keys below Software\Wow6432Node; a
    // 32-bit system has that view alone.
    constexpr std::string_view kSoftware = "Software\\";
    std::string path = key;
    if (SystemIs64Bit() && path.starts_with(kSoftware)) {
        path.insert(kSoftware.size(), "Wow6432Node\\");
    }
    return "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\" + path + "]\r\n\"" + Escaped(value) + "\"=\"" +
           Escaped(directory) + "\"\r\n\r\n";
}

bool RegisteredGame::Register(const std::filesystem::path& reg, const std::string& directory) {
    if (m_imported) {
        return false;
    }
    // What is there already decides what goes again afterwards.
    std::size_t end = 0;
    while (m_firstMade.empty() && end != std::string::npos) {
        end = m_key.find('\\', end + 1);
        const std::string outer = m_key.substr(0, end);
        if (!GameKeyExists(outer)) {
            m_firstMade = outer;
        }
    }
    if (m_firstMade.empty()) {
        m_before = ReadGameString(m_key, m_value);
    }

    WriteBytes(reg, RegText(m_key, m_value, directory));
    m_imported = true;
    ChildProcess regedit;
    if (!regedit.Start("regedit.exe /S " + Quoted(reg.string())) ||
        !regedit.WaitForExit(kImportMilliseconds)) {
        return false;
    }
    // The editor says nothing of a failed import, not even in its exit code: the registry
    // itself tells.
    return Directory() == directory;
}

std::optional<std::string> RegisteredGame::Directory() const {
    return ReadGameString(m_key, m_value);
}

} // namespace qmtest

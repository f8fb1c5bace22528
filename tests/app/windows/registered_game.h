// The game registered as its installer registers it, through the system's registry editor:
// a .reg file imported with `regedit /S`, the key under Wow6432Node on a 64-bit system so that
// it lands in the registry's 32-bit view. The object takes away what the import made and gives
// back a value it replaced, however the test ends.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qmtest {

class RegisteredGame {
public:
    // `key` is the key under HKEY_LOCAL_MACHINE as a 32-bit program names it ("Software\\...");
    // `value` the value that holds the installation directory.
    RegisteredGame(std::string key, std::string value);
    ~RegisteredGame();
    RegisteredGame(const RegisteredGame&) = delete;
    RegisteredGame& operator=(const RegisteredGame&) = delete;

    // Writes `reg` (a .reg file of its own) registering `directory`, imports it, and reads the
    // value back through the 32-bit view; false when the value does not read back as given.
    bool Register(const std::filesystem::path& reg, const std::string& directory);

    // The directory as the registry holds it in the 32-bit view; none when it is not there.
    std::optional<std::string> Directory() const;

    // The .reg file's text: REGEDIT4, CRLF line ends, backslashes and quotes escaped.
    static std::string RegText(const std::string& key, const std::string& value,
                               const std::string& directory);

private:
    std::string m_key;
    std::string m_value;
    std::string m_firstMade;             // the outermost key the import made; empty if none
    std::optional<std::string> m_before; // the value the import replaced
    bool m_imported = false;
};

} // namespace qmtest

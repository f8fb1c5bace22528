// A Wine prefix made by a test in a temporary folder: drive_c, the dosdevices/c: link and a
// system.reg in Wine's text format. While the object lives, the platform layer reads this
// prefix instead of the user's.
#pragma once

#include "tests/support/temp_dir.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qmtest {

class WinePrefix {
public:
    WinePrefix();
    ~WinePrefix();
    WinePrefix(const WinePrefix&) = delete;
    WinePrefix& operator=(const WinePrefix&) = delete;

    const std::filesystem::path& root() const { return m_root; }
    std::filesystem::path driveC() const { return m_root / "drive_c"; }

    // The Linux file for a path below C:, given with forward slashes ("Games/OP/sfc.ini").
    std::filesystem::path onDriveC(std::string_view relative) const { return driveC() / relative; }

    // Adds a string value (written with Wine's escapes) under an HKLM key such as
    // "Software\\Taldren\\Starfleet Command Orion Pirates", and rewrites system.reg.
    void setString(std::string_view key, std::string_view name, std::string_view value);

    // Adds a value whose right-hand side is given exactly as system.reg holds it
    // (for example `hex(2):43,00,00,00` or `dword:00000001`), and rewrites system.reg.
    void setRaw(std::string_view key, std::string_view name, std::string_view rhs);

    // Adds a key with no values, and rewrites system.reg.
    void addKey(std::string_view key);

    // Replaces system.reg with these bytes, exactly.
    void writeSystemReg(std::string_view bytes);

    // "#arch=win64": the prefix's HKLM\Software keys of 32-bit programs then live under
    // Software\Wow6432Node. Set before adding values; rewrites system.reg.
    void setWin64(bool win64);

private:
    struct Entry {
        std::string key;
        std::vector<std::string> lines;
    };
    Entry& entry(std::string_view key);
    void rewrite();

    TempDir m_dir;
    std::filesystem::path m_root;
    bool m_win64 = false;
    std::vector<Entry> m_entries;
};

} // namespace qmtest

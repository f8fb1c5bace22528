// A Wine prefix made by a test in a temporary folder: drive_c, the dosdevices/c: link and a
// system.reg in Wine's text format. While the object lives, the prefix is in use
// (platform::WinePrefixInUse, as the program holds the one it settles on): the platform layer
// reads it instead of the user's. A start of the program inside that scope puts the prefix it
// settles on in use over this one, so a test of the start lets the start find this prefix
// (through WINEPREFIX, as a player would).
//
// On Windows the registry and the files are the system's own: drive_c is a temporary folder
// that the registered paths on C: are moved into, and the game's keys are written to the
// real registry's 32-bit view, where its installer puts them; the object deletes the keys it
// made and gives back any value it replaced.
#pragma once

#include "tests/support/temp_dir.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
namespace platform {
class WinePrefixInUse;
}
#endif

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

#ifdef _WIN32
    // The registered text for a Windows path: one on C: moves into drive_c.
    std::string registered(std::string_view value) const;
#else
    // Adds a value whose right-hand side is given exactly as system.reg holds it
    // (for example `hex(2):43,00,00,00` or `dword:00000001`), and rewrites system.reg.
    void setRaw(std::string_view key, std::string_view name, std::string_view rhs);
#endif

    // Adds a key with no values, and rewrites system.reg.
    void addKey(std::string_view key);

#ifndef _WIN32
    // Replaces system.reg with these bytes, exactly.
    void writeSystemReg(std::string_view bytes);

    // "#arch=win64": the prefix's HKLM\Software keys of 32-bit programs then live under
    // Software\Wow6432Node. Set before adding values; rewrites system.reg.
    void setWin64(bool win64);
#endif

private:
#ifdef _WIN32
    struct Replaced {
        std::string key;
        std::string name;
        bool existed = false; // and then held `value`
        std::string value;
    };
    void create(std::string_view key);

    TempDir m_dir;
    std::filesystem::path m_root;
    std::vector<std::string> m_created; // keys this object made, in the order it made them
    std::vector<Replaced> m_replaced;   // values it set in keys it did not make
#else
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
    // Held through a pointer so that this header, which the Windows build's tests share,
    // names no header of the Linux platform.
    std::unique_ptr<const platform::WinePrefixInUse> m_inUse;
#endif
};

} // namespace qmtest

// A home folder made by a test in a temporary folder, with Wine prefixes where players keep
// them (Steam libraries, Lutris, Heroic, Bottles, PlayOnLinux, ...), to search as a player's home
// is searched. Nothing here touches the real home.
#pragma once

#include "tests/support/program_facts.h"
#include "tests/support/temp_dir.h"
#include "wine_prefixes/prefix_discovery.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace qmtest {

// The games' registry entries, as their installers write them.
inline constexpr const char* kOpGameKey = kOpFacts.registryKey;
inline constexpr const char* kOpGameValue = kOpFacts.registryValue;
inline constexpr const char* kEawGameKey = kEawFacts.registryKey;
inline constexpr const char* kEawGameValue = kEawFacts.registryValue;

// A game's registry entry as a prefix holds it.
struct GameEntry {
    std::string key = kOpGameKey;
    std::string value = kOpGameValue;
    std::string folder = "C:\\Games\\OP";
    std::string version = kOpFacts.scriptVersion; // the installation's "Version"
    bool win64 = false; // a 64-bit prefix: the key lies under Software\Wow6432Node
};

class FakeHome {
public:
    FakeHome();
    FakeHome(const FakeHome&) = delete;
    FakeHome& operator=(const FakeHome&) = delete;

    const std::filesystem::path& path() const { return m_home; }
    std::string at(std::string_view relative) const { return (m_home / relative).string(); }

    // A Wine prefix (drive_c, its dosdevices link, a system.reg) whose registry holds the
    // game's entry.
    void addPrefix(std::string_view relative, const GameEntry& game = {});
    // A Wine prefix whose registry holds another program only.
    void addPrefixWithoutGame(std::string_view relative);
    // A file with these bytes; "{home}" in them stands for the home folder.
    void write(std::string_view relative, std::string_view bytes);
    void link(std::string_view relative, const std::filesystem::path& target);
    // Sets the file's times of modification and access to `when` (seconds since 1970 UTC);
    // false when they cannot be set.
    [[nodiscard]] bool setModified(std::string_view relative, std::time_t when);
    // A scripts.ini of the game in the prefix at `relative`, in the folder addPrefix registers
    // by default (C:\Games\OP), last modified at `when`; false when its time cannot be set.
    [[nodiscard]] bool addScriptsIni(std::string_view relative, std::time_t when);

    // The search of this home with no variables set, for the OP game's entry.
    wine_prefixes::PrefixSearch search() const;

private:
    TempDir m_dir;
    std::filesystem::path m_home;
};

} // namespace qmtest

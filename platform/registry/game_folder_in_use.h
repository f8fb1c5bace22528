// A game installation the player pointed at, read as if the registry held its entry: for a
// copy installed without the game's installer (a launcher that only copies the files), whose
// registry names no folder. While the object lives, the game's key opened from
// HKEY_LOCAL_MACHINE (named without regard to case) holds one string value, the
// one named, whose text is the folder, as the game's installer would have written it; no
// registry file is read for that key. Every other key is read as before. The folder is this
// machine's own absolute path, which the Windows path mapping takes as it is.
#pragma once

#include "platform/registry/system_reg.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameFolderInUse {
public:
    GameFolderInUse(std::string key, std::string value, std::string folder);
    ~GameFolderInUse();
    GameFolderInUse(const GameFolderInUse&) = delete;
    GameFolderInUse& operator=(const GameFolderInUse&) = delete;

private:
    struct Entry {
        std::string key;
        std::string value;
        std::string folder;
    };
    std::optional<Entry> m_before; // the one in use before, given back at the end
};

// The key in use for `key` opened from HKEY_LOCAL_MACHINE: true, with the key's path as
// given and its one value, when a GameFolderInUse names it.
bool GameFolderKey(std::string_view key, std::string& foundPath, std::vector<RegValue>& values);

} // namespace platform

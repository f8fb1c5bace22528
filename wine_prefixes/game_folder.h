// A folder the player names as the game's own installation, used without a registry entry:
// it must hold the game's mission script file where the game keeps it.
#pragma once

#include "wine_prefixes/prefix_discovery.h"

#include <optional>
#include <string>

namespace wine_prefixes {

// How a game's own folder is shown among the prefixes.
inline constexpr const char* kGameFolderOrigin = "Game folder";
// How a prefix the player pointed at is shown.
inline constexpr const char* kChosenPrefixOrigin = "Chosen folder";

// This machine's path of the game's Assets\Scripts\scripts.ini below `gameFolder`: a Windows
// path mapped through the Wine prefix in use (names matched as the settings match the game's
// paths), or this machine's own absolute path; empty when its drive is missing there.
std::string ScriptsIniOf(const std::string& gameFolder);

// Whether `folder` (this machine's path) holds Assets/Scripts/scripts.ini, its names
// matched as the program matches the game's paths (without regard to case where the exact
// name is absent); an empty text when it does, else why not, in a few words.
std::string WhyNotAGameFolder(const std::string& folder);

// What a folder the player pointed at (this machine's absolute path) is for the game whose
// registry entry is `key` and `value`: a Wine prefix whose registry holds it, else the
// game's own folder; nothing when it is neither. Only read, never written.
std::optional<FoundPrefix> WhatTheFolderHolds(const std::string& folder, const std::string& key,
                                              const std::string& value);

} // namespace wine_prefixes

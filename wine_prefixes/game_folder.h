// A folder the player names as the game's own installation, used without a registry entry:
// it must hold the game's mission script file where the game keeps it.
#pragma once

#include <string>

namespace app {

// Whether `folder` (this machine's path) holds Assets/Scripts/scripts.ini, its names
// matched as the program matches the game's paths (without regard to case where the exact
// name is absent); an empty text when it does, else why not, in a few words.
std::string WhyNotAGameFolder(const std::string& folder);

} // namespace app

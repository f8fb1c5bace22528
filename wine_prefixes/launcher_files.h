// Reading the few facts Quellmark needs out of the files that game launchers keep: which
// Steam libraries Steam knows, the name of a Steam game, which Wine prefix Lutris gave a
// game, and a launcher's name for a game as the chooser shows it. All are pure: text in,
// facts out. Text that cannot be read yields what came before the fault.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wine_prefixes {

// The library folders listed in Steam's libraryfolders.vdf, in the file's order: the
// "path" of each numbered entry, or the numbered entry's own text in the file's older
// form. Keys are compared without regard to case; strings are decoded from Steam's
// escapes; a string, quoted or bare, that holds a control character as it is (a NUL
// among them) is no folder. A file broken part way gives the folders listed before the break.
std::vector<std::string> SteamLibraryFolders(std::string_view vdf);

// The "name" in the top "AppState" object of a Steam game's appmanifest_<appid>.acf (the
// same text format), as the player sees it in Steam; empty when it has none, or when that
// string holds a control character as it is. Keys are compared without regard to case.
std::string SteamAppName(std::string_view acf);

// The "prefix" of the "game" section of a Lutris game configuration (YAML), unquoted;
// empty when it has none.
std::string LutrisGamePrefix(std::string_view yml);

// A launcher's name for a game as the chooser shows it: without the spaces and tabs around
// it; empty when nothing else is left or when it holds a control character (a line break
// would split the chooser's line, a NUL cut it short).
std::string TitleAsShown(std::string_view name);

} // namespace wine_prefixes

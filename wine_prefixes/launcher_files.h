// Reading the few facts Quellmark needs out of the files that game launchers keep: which
// Steam libraries Steam knows, the name of a Steam game, which Wine prefix Lutris gave a
// game, and whether and how a name a launcher gives is shown. All are pure: text in, facts
// out. Text that cannot be read yields what came before the fault.
#pragma once

#include <cstddef>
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

// The "prefix" of the "game" section of a Lutris game configuration, in any of YAML's
// styles, unquoted; empty when it has none or the text is no YAML (YamlScalarAt).
std::string LutrisGamePrefix(std::string_view yml);

// Whether the text holds a control character (a NUL, a line break, DEL, ...).
bool HoldsControlCharacter(std::string_view text);

// The longest name of a game or bottle shown as a found prefix's title: far beyond any
// player's, short enough for one line of the chooser.
inline constexpr std::size_t kMaxTitleBytes = 256;

// Whether a name a launcher's files give is one to show as a title: not empty, no longer
// than kMaxTitleBytes, and without control characters (a line break would split the
// chooser's line, a NUL cut it short).
bool ShownAsTitle(std::string_view name);

// A launcher's name for a game as the chooser shows it: without the spaces and tabs around
// it; empty when what is left is no title to show (ShownAsTitle).
std::string TitleAsShown(std::string_view name);

} // namespace wine_prefixes

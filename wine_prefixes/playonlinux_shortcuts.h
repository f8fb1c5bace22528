// Reading which prefix a PlayOnLinux shortcut starts its program in. A shortcut is a small
// shell script in ~/.PlayOnLinux/shortcuts/, named as the player named the shortcut, with a
// line `export WINEPREFIX="/home/ann/.PlayOnLinux//wineprefix/SFC"`. Pure: text in, path out;
// the script is read, never run.
#pragma once

#include <string>
#include <string_view>

namespace wine_prefixes {

// The value the script's last line that sets WINEPREFIX (`export WINEPREFIX=...` or
// `WINEPREFIX=...`, at the line's start after spaces) gives it, as the shell reads the word:
// in double quotes (where \ escapes $ ` " and \), in single quotes or bare (where \ escapes
// any character). Empty when no line sets it, or when the last one's value depends on what
// only running the script would know (a $ or ` not escaped), holds a control character or
// has a quote that is not closed.
std::string PlayOnLinuxShortcutPrefix(std::string_view script);

} // namespace wine_prefixes

// The resource script (.rc) of a Windows program, written from the program's own resource
// data, so that the resource compiler gets no copy of a text or a number. Ids are written as
// numbers: the script includes no header.
#pragma once

#include "res/version_block.h"

#include <string>
#include <string_view>
#include <vector>

namespace rc_tools {

// One entry of the string table.
struct RcString {
    int id;
    std::string text;
};

struct RcContents {
    int iconId;           // the icon group
    std::string iconFile; // the .ico it is compiled from
    std::vector<RcString> strings;
    const res::VersionBlock* version; // compiled as the version resource, id 1
    std::string manifestFile;         // compiled as the manifest, resource 1 of type 24
};

// What a quoted string of a script is: a text the program shows, or the name of a file the
// compiler reads. The compiler turns a text into UTF-16 through its code page, but opens a
// file by the name's bytes as they are.
enum class RcQuote { Text, FileName };

// `text` as a string of a resource script: in double quotes, each `"` doubled and each `\`
// doubled, since the resource compiler reads C escapes in every string, file names included.
// False, with `out` unchanged, when the text holds a character the compiler would not keep
// as it is: a control character, or in a text a byte outside 7-bit ASCII (whose meaning
// would depend on the compiler's code page).
bool RcQuoted(std::string_view text, std::string& out, RcQuote kind = RcQuote::Text);

// The whole script: the resources' language (that of the version block), the icon group, the
// string table, the version resource and the manifest. False, with `out` unchanged, when some
// text or file name cannot be quoted.
bool RcFile(const RcContents& contents, std::string& out);

} // namespace rc_tools

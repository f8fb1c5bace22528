// Reading the name a CrossOver bottle gives itself: its cxbottle.conf, a file of sections in
// brackets ("[Bottle]", also written quoted, "[\"Bottle\"]") and lines of a quoted key and
// value ("\"Description\" = \"Starfleet Command\""). Pure: text in, name out.
#pragma once

#include <string>
#include <string_view>

namespace wine_prefixes {

// The "Description" of the "Bottle" section, unquoted (\" and \\ stand for " and \), as
// TitleAsShown has it; the first one when there are several. Section and key names are
// compared without regard to case, a key or value may also be written without quotes, and
// lines starting with ';' or '#' are comments. Empty when the section holds no description,
// an empty one, or one whose quote is not closed.
std::string CrossOverBottleDescription(std::string_view conf);

} // namespace wine_prefixes

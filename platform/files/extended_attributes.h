// Extended attributes (access control lists, security labels, user attributes) that a
// replacement file must carry over from the file it replaces.
#pragma once

#include <string>

namespace platform {

// Gives the open file `to` exactly the extended attributes of the file `from`: each of
// `from`'s is set on `to`, and any of `to`'s own that `from` lacks (inherited from the
// folder, say) is removed. False when any of that is refused; a file system without
// extended attributes has none to copy, which is success.
bool CopyExtendedAttributes(const std::string& from, int to);

} // namespace platform

// Text as a JSON string: quoted, with the quote, the backslash and control characters
// escaped. Bytes from 0x80 up are passed as they are (the files and folders are UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace cli {

std::string JsonString(std::string_view text);

} // namespace cli

// A Wine prefix's system.reg as Wine writes it, for what lays out a prefix of its own (the
// demo prefix, the tests' prefixes): the counterpart of the reader in system_reg.h.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Key names and string data with their backslashes and quotes escaped.
std::string RegEscaped(std::string_view text);

// A name or string value as system.reg writes it: escaped, between double quotes.
std::string RegQuoted(std::string_view text);

// A 32-bit program's key path in a 64-bit prefix: Software\... under Software\Wow6432Node.
std::string Wow64Key(std::string_view key);

// Wine's header and architecture line, then `body`, the keys with their values.
std::string SystemRegText(bool win64, std::string_view body);

} // namespace platform

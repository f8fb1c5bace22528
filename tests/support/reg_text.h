// Text as Wine writes it into system.reg, for tests that lay out a prefix's registry.
#pragma once

#include <string>
#include <string_view>

namespace qmtest {

// Key names and string data with their backslashes and quotes escaped.
std::string RegEscaped(std::string_view text);

// A name or string value as system.reg writes it: escaped, between double quotes.
std::string RegQuoted(std::string_view text);

// A 32-bit program's key path in a 64-bit prefix: Software\... under Software\Wow6432Node.
std::string Wow64Key(std::string_view key);

// Wine's header and architecture line, then `body`, the keys with their values.
std::string SystemReg(bool win64, std::string_view body);

} // namespace qmtest

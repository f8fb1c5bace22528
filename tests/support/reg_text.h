// Text as Wine writes it into system.reg, for tests that lay out a prefix's registry: the
// platform's own writing form, under the tests' names.
#pragma once

#include "platform/registry/system_reg_text.h"

namespace qmtest {

using platform::RegEscaped;
using platform::RegQuoted;
using platform::Wow64Key;

inline std::string SystemReg(bool win64, std::string_view body) {
    return platform::SystemRegText(win64, body);
}

} // namespace qmtest

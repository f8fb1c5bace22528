// Looking for a name in a registry file's bytes without regard to case, fast enough to pass
// over every prefix's system.reg at start-up before anything is parsed.
#pragma once

#include <string_view>

namespace platform {

// Whether `text` holds `name`, ASCII letters compared without regard to case, other bytes
// exactly. Takes the fastest way this processor has.
bool ContainsIgnoringCase(std::string_view text, std::string_view name);

// The ways of finding the places worth a closer look: the C library's byte search for one
// byte of the name in each case, or a wide compare of two neighbouring bytes of the name at
// 64 places at once (x86 processors with AVX2). Every way gives the same answers.
enum class CaseBlindScan { ByteSearch, WidePairs };

// Whether this processor and build can scan the given way.
bool CanScan(CaseBlindScan way);

// ContainsIgnoringCase the given way, which must be one CanScan allows.
bool ContainsIgnoringCase(std::string_view text, std::string_view name, CaseBlindScan way);

} // namespace platform

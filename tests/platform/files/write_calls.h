// The system calls that make a write durable, seen through wrappers the linker puts around
// them in the durability tests alone. A kill cannot show a missing flush; these can: the
// order in which a write's bytes, its flushes and its rename reach the system.
#pragma once

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace qmtest {

struct Call {
    std::string what; // "write", "truncate", "flush", "rename"
    std::string path; // the file the call acted on; for a rename, its new name
    std::string from; // for a rename, its old name
};

class Durability : public testing::Test {
protected:
    // Writes Era=`value` to the test's scripts.ini and returns the calls the write made.
    std::vector<Call> Write(const char* value);
    std::string folder() const { return m_dir.path().string(); }
    std::string file() const { return folder() + "/scripts.ini"; }

    TempDir m_dir;
};

// Where the first call of this kind on this path is; the number of calls when none is.
std::size_t Find(const std::vector<Call>& calls, const std::string& what, const std::string& path);

// Where the last call of this kind on this path is; the number of calls when none is.
std::size_t FindLast(const std::vector<Call>& calls, const std::string& what,
                     const std::string& path);

} // namespace qmtest

// Reading a whole file into a string that already holds bytes: the search reads one registry
// file after another into the same string, and each read must leave exactly that file's
// bytes, whatever the string held before.
#include "platform/file_read.h"
#include "platform/win32.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace qmtest {
namespace {

TEST(FileRead, AStringReadIntoAgainHoldsExactlyTheLastFile) {
    TempDir dir;
    const std::string big = std::string(100000, 'b') + "end of the big file";
    const std::string small = "[Software\\\\Wine] 1\n";
    WriteBytes(dir.path() / "big.reg", big);
    WriteBytes(dir.path() / "small.reg", small);
    WriteBytes(dir.path() / "empty.reg", "");

    struct Read {
        const char* file;
        DWORD error;
        bool exists;
        std::string bytes;
    };
    const Read reads[] = {
        {"small.reg", ERROR_SUCCESS, true, small}, {"big.reg", ERROR_SUCCESS, true, big},
        {"small.reg", ERROR_SUCCESS, true, small}, {"big.reg", ERROR_SUCCESS, true, big},
        {"empty.reg", ERROR_SUCCESS, true, ""},    {"big.reg", ERROR_SUCCESS, true, big},
        {"missing.reg", ERROR_SUCCESS, false, ""}, {"big.reg", ERROR_SUCCESS, true, big},
        {".", ERROR_ACCESS_DENIED, false, ""}, // a folder: refused, nothing left over
        {"big.reg", ERROR_SUCCESS, true, big},
    };
    std::string bytes = "what the string held before";
    for (const Read& read : reads) {
        SCOPED_TRACE(read.file);
        platform::FileInfo info;
        EXPECT_EQ(platform::ReadWholeFile((dir.path() / read.file).string(), bytes, info),
                  read.error);
        EXPECT_EQ(info.exists, read.exists);
        EXPECT_EQ(bytes, read.bytes);
    }
}

TEST(FileRead, AFileLargerThanAllowedLeavesNoBytesEvenInALargerString) {
    TempDir dir;
    WriteBytes(dir.path() / "big.reg", std::string(5000, 'x'));
    std::string bytes(100000, 'r'); // room for the whole file
    platform::FileInfo info;
    EXPECT_EQ(platform::ReadWholeFile((dir.path() / "big.reg").string(), bytes, info, 4096),
              static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_TRUE(bytes.empty());
}

} // namespace
} // namespace qmtest

// Reading a whole file into a string or a read buffer that already holds bytes: the search
// reads one registry file after another into the same string, the profile functions each
// settings file into its own buffer, and each read must leave exactly that file's bytes,
// whatever was held before; a buffer's memory, not cleared before a read, is reused.
#include "platform/files/file_read.h"
#include "platform/win32.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace qmtest {
namespace {

std::string_view View(const std::string& bytes) {
    return bytes;
}
std::string_view View(const platform::ReadBuffer& bytes) {
    return bytes.view();
}

// What a string, or a buffer, holds before the first read.
template <class Bytes> Bytes HeldBefore(std::string_view text) {
    Bytes bytes;
    bytes.resize(text.size());
    std::copy(text.begin(), text.end(), bytes.data());
    return bytes;
}

template <class Bytes> class FileRead : public testing::Test {};
using ReadInto = testing::Types<std::string, platform::ReadBuffer>;
TYPED_TEST_SUITE(FileRead, ReadInto);

TYPED_TEST(FileRead, ReadIntoAgainHoldsExactlyTheLastFile) {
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
    TypeParam bytes = HeldBefore<TypeParam>("what was held before");
    for (const Read& read : reads) {
        SCOPED_TRACE(read.file);
        platform::FileInfo info;
        EXPECT_EQ(platform::ReadWholeFile((dir.path() / read.file).string(), bytes, info),
                  read.error);
        EXPECT_EQ(info.exists, read.exists);
        EXPECT_EQ(View(bytes), read.bytes);
    }
}

TYPED_TEST(FileRead, AFileLargerThanAllowedLeavesNoBytesEvenWithRoomForIt) {
    TempDir dir;
    WriteBytes(dir.path() / "big.reg", std::string(5000, 'x'));
    TypeParam bytes = HeldBefore<TypeParam>(std::string(100000, 'r')); // room for the file
    platform::FileInfo info;
    EXPECT_EQ(platform::ReadWholeFile((dir.path() / "big.reg").string(), bytes, info, 4096),
              static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_TRUE(View(bytes).empty());
}

TEST(ReadBuffer, AReadIntoItKeepsItsMemoryWhileTheFileFits) {
    TempDir dir;
    WriteBytes(dir.path() / "big.ini", std::string(300000, 'b'));
    WriteBytes(dir.path() / "small.ini", "[S]\r\nk=1\r\n");
    platform::ReadBuffer bytes;
    platform::FileInfo info;
    ASSERT_EQ(platform::ReadWholeFile((dir.path() / "big.ini").string(), bytes, info), 0u);
    const char* memory = View(bytes).data();
    ASSERT_EQ(platform::ReadWholeFile((dir.path() / "small.ini").string(), bytes, info), 0u);
    EXPECT_EQ(View(bytes), "[S]\r\nk=1\r\n");
    ASSERT_EQ(platform::ReadWholeFile((dir.path() / "big.ini").string(), bytes, info), 0u);
    EXPECT_EQ(View(bytes), std::string(300000, 'b'));
    EXPECT_EQ(static_cast<const void*>(View(bytes).data()), static_cast<const void*>(memory));
}

TEST(ReadBuffer, GrowingKeepsWhatItHolds) {
    platform::ReadBuffer bytes = HeldBefore<platform::ReadBuffer>("kept");
    bytes.resize(1 << 20);
    EXPECT_EQ(View(bytes).substr(0, 4), "kept");
    EXPECT_EQ(bytes.size(), std::size_t{1} << 20);
    bytes.resize(2);
    EXPECT_EQ(View(bytes), "ke");
}

} // namespace
} // namespace qmtest

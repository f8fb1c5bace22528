// The order of the system calls that make a replacement durable: the new file's bytes reach
// the disk before its name replaces the old one, and the folder is flushed after that, so
// that a crash leaves the old file or the whole new one.
#include "write_calls.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qmtest::Call;
using qmtest::Durability;
using qmtest::Find;
using qmtest::FindLast;

void ExpectDurableReplace(const std::vector<Call>& calls, const std::string& file,
                          const std::string& folder) {
    std::size_t rename = Find(calls, "rename", file);
    ASSERT_LT(rename, calls.size()) << "the file was not replaced";
    const std::string temp = calls[rename].from;
    std::size_t lastWrite = FindLast(calls, "write", temp);
    std::size_t flush = FindLast(calls, "flush", temp);
    std::size_t folderFlush = FindLast(calls, "flush", folder);
    EXPECT_LT(lastWrite, flush) << "the new bytes are flushed after they are written";
    EXPECT_LT(flush, rename) << "and before the new file takes the old one's name";
    EXPECT_LT(rename, folderFlush) << "the folder is flushed once it holds the new name";
    EXPECT_LT(folderFlush, calls.size());
}

TEST_F(Durability, ANewFileIsFlushedThenNamedThenItsFolderFlushed) {
    ExpectDurableReplace(Write("1"), file(), folder());
}

TEST_F(Durability, AReplacementIsFlushedThenRenamedThenItsFolderFlushed) {
    qmtest::WriteBytes(file(), "[Mul_Vantora]\r\nEra=1\r\n");
    ExpectDurableReplace(Write("2"), file(), folder());
}

} // namespace

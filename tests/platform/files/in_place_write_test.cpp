// The order of the system calls of a rewrite in place: the file is flushed after its last
// change, bytes and length both, and never renamed.
#include "write_calls.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

namespace {

using qmtest::Call;
using qmtest::Durability;
using qmtest::Find;
using qmtest::FindLast;

TEST_F(Durability, ARewriteInPlaceIsFlushedAfterItsLastChange) {
    qmtest::WriteBytes(file(), "[Mul_Vantora]\r\nEra=100\r\n");
    ASSERT_EQ(::link(file().c_str(), (folder() + "/backup.ini").c_str()), 0);
    std::vector<Call> calls = Write("2");
    EXPECT_EQ(Find(calls, "rename", file()), calls.size()) << "a second link keeps the file";
    std::size_t write = FindLast(calls, "write", file());
    std::size_t truncate = FindLast(calls, "truncate", file());
    std::size_t flush = FindLast(calls, "flush", file());
    ASSERT_LT(write, calls.size());
    ASSERT_LT(truncate, calls.size()) << "the shorter text is cut to its length";
    EXPECT_LT(write, flush);
    EXPECT_LT(truncate, flush);
    EXPECT_LT(flush, calls.size());
}

} // namespace

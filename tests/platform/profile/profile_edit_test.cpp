// The edit of one key in a file's text in memory, which a write of many keys repeats for
// each: the first byte it reports changed, by which the sections found before it stay
// found, and the room it writes into, so that a large file's save takes no fresh memory for
// each key.
#include "platform/profile/profile_edit.h"
#include "platform/profile/profile_lines.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

struct FromCase {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    std::string after;
    std::size_t from; // the first byte of `after` that differs from `file`
};

const FromCase kFromCases[] = {
    {"KeyReplaced", "[S]\nk=1\n[T]\nj=1\n", "S", "k", "[S]\nk=2\n[T]\nj=1\n", 4},
    {"KeyAdded", "[S]\nk=1\n\n[T]\nj=1\n", "S", "j", "[S]\nk=1\nj=2\n\n[T]\nj=1\n", 8},
    {"KeyAddedAfterLastLine", "[S]\nk=1", "S", "j", "[S]\nk=1\nj=2\n", 7},
    {"SectionAdded", "[S]\r\nk=1\r\n", "T", "j", "[S]\r\nk=1\r\n[T]\r\nj=2\r\n", 10},
};

class ProfileEditFrom : public testing::TestWithParam<FromCase> {};

TEST_P(ProfileEditFrom, ReportsTheFirstByteItChanged) {
    const FromCase& c = GetParam();
    std::string edited;
    std::size_t from = 0;
    ASSERT_TRUE(platform::EditProfileSection(c.file, platform::FindSection(c.file, c.section),
                                             c.section, c.key, "2", edited, from));
    EXPECT_EQ(edited, c.after);
    EXPECT_EQ(from, c.from);
    EXPECT_EQ(edited.substr(0, from), c.file.substr(0, from));
}

INSTANTIATE_TEST_SUITE_P(Edits, ProfileEditFrom, testing::ValuesIn(kFromCases),
                         qmtest::CaseName<FromCase>);

TEST(ProfileEdit, WritesIntoTheRoomItIsGiven) {
    const std::string file = "[S]\r\nk=1\r\n[T]\r\nj=1\r\n";
    std::string edited = "an earlier text, longer than the file it is replaced by";
    edited.reserve(4096);
    const char* room = edited.data();
    ASSERT_TRUE(platform::EditProfile(file, "T", "j", "22", edited));
    EXPECT_EQ(edited, "[S]\r\nk=1\r\n[T]\r\nj=22\r\n");
    EXPECT_EQ(static_cast<const void*>(edited.data()), static_cast<const void*>(room))
        << "the edit took fresh memory";
}

TEST(ProfileEdit, AKeyThatHoldsItsValueLeavesTheRoomAlone) {
    std::string edited = "untouched";
    EXPECT_FALSE(platform::EditProfile("[S]\nk=2\n", "S", "k", "2", edited));
    EXPECT_EQ(edited, "untouched");
}

} // namespace

/*
 * Checks what GetPrivateProfileStringA gives for real files written into a temporary folder. A
 * table of small file texts fixes the parsing rules, one rule to a row, and the same test checks
 * that reading leaves the file's bytes alone. The tests after it cover what the parsing table does
 * not: cutting to the buffer's size, very long lines, the caller's default, a missing file or
 * folder, and null arguments. Most go through one helper that also checks the closing NUL.
 */
#include "platform/win32.h"
#include "tests/support/temp_dir.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ReadCase {
    const char* name;
    // A std::string rather than a char pointer, so that a row can hold a NUL byte inside the file.
    std::string file;
    const char* section;
    const char* key;
    // Empty both for a value that is empty and for a key that is not found, because the test reads
    // with an empty default.
    std::string expected;
};

std::string Read(const std::filesystem::path& file, const char* section, const char* key,
                 DWORD size = 64, const char* defaultValue = "") {
    // Filled with a byte other than NUL, so that a NUL found within the buffer at the returned
    // length was put there by the call.
    std::string buffer(size, '\x7f');
    DWORD n =
        GetPrivateProfileStringA(section, key, defaultValue, buffer.data(), size, file.c_str());
    EXPECT_EQ(buffer[n], '\0');
    return buffer.substr(0, n);
}

class ProfileRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, FindsTheValueWindowsWouldFind) {
    qmtest::TempDir dir;
    std::filesystem::path file = dir.path() / "scripts.ini";
    qmtest::WriteBytes(file, GetParam().file);
    EXPECT_EQ(Read(file, GetParam().section, GetParam().key), GetParam().expected);
    EXPECT_EQ(qmtest::ReadBytes(file), GetParam().file); // reading changes nothing
}

// Some rows work in pairs. OldMacLineEnds shows that a lone CR ends no line, so its whole file is
// one line and k is not found, while BlanksAfterTheBracket shows the same CR skipped as a blank
// inside a header. LoneQuote and MismatchedQuotes keep their quotes, as only a matching pair is
// taken off. FirstDuplicateSectionOnly finds nothing because the search does not go on to the
// second [S]. NulEndsValue gives its length of 12, since a string built from the bare literal
// would stop at the NUL.
const ReadCase kReadCases[] = {
    {"Crlf", "[Mul_Vantora]\r\nhullpercentA=25\r\n", "Mul_Vantora", "hullpercentA", "25"},
    {"Lf", "[Mul_Vantora]\nhullpercentA=25\n", "Mul_Vantora", "hullpercentA", "25"},
    {"NoFinalNewline", "[Mul_Vantora]\nMultiplier=1.10", "Mul_Vantora", "Multiplier", "1.10"},
    {"SectionCase", "[mul_vantora]\nEra=2\n", "MUL_VANTORA", "Era", "2"},
    {"KeyCase", "[S]\nuitype=1\n", "S", "UIType", "1"},
    {"TrimmedKeyAndValue", "[S]\n \t Era \t= \t 3 \t\r\n", "S", "Era", "3"},
    {"IndentedHeader", "  [ S ]  \nEra=3\n", "S", "Era", "3"},
    {"SplitAtFirstEquals", "[S]\nk=a=b\n", "S", "k", "a=b"},
    {"DoubleQuotes", "[S]\nk=\"a b\"\n", "S", "k", "a b"},
    {"SingleQuotes", "[S]\nk=' x '\n", "S", "k", " x "},
    {"MismatchedQuotes", "[S]\nk=\"a'\n", "S", "k", "\"a'"},
    {"LoneQuote", "[S]\nk=\"\n", "S", "k", "\""},
    {"EmptyQuotes", "[S]\nk=\"\"\n", "S", "k", ""},
    {"NoInlineComment", "[S]\nMultiplier=1.10 ; x\n", "S", "Multiplier", "1.10 ; x"},
    {"SemicolonComment", "[S]\n;k=1\nk=2\n", "S", "k", "2"},
    {"HashComment", "[S]\n#k=1\nk=2\n", "S", "k", "2"},
    {"BeforeFirstSection", "k=1\n[S]\nj=2\n", "S", "k", ""},
    {"LineWithoutEquals", "[S]\nk\nk=2\n", "S", "k", "2"},
    {"HeaderWithoutBracketIsOrdinary", "[S]\n[k=1\n", "S", "[k", "1"},
    {"HeaderNameToLastBracket", "[a]b]\nk=1\n", "a]b", "k", "1"},
    {"TextAfterHeader", "[S] ; note\nk=1\n", "S", "k", "1"},
    {"FirstDuplicateSectionOnly", "[S]\na=1\n[S]\nk=2\n", "S", "k", ""},
    {"FirstDuplicateKeyWins", "[S]\nk=1\nK=2\n", "S", "k", "1"},
    {"OtherSectionNotSearched", "[A]\nk=1\n[B]\nj=2\n", "B", "k", ""},
    {"ByteOrderMark", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", "1"},
    {"HighBytesAsTheyAre", "[S]\nk=\xE9t\xE9\xFF\n", "S", "k", "\xE9t\xE9\xFF"},
    {"EmptyValue", "[S]\nk=\n", "S", "k", ""},
    {"MissingSection", "[A]\nk=1\n", "S", "k", ""},
    {"NulEndsValue", std::string("[S]\nk=ab\0cd\n", 12), "S", "k", "ab"},
    {"BracketValueIsNoHeader", "[A]\nk=[S]\nj=1\n", "S", "j", ""},
    {"BracketValueBeforeSection", "[A]\nk=[S]\n[S]\nj=2\n", "S", "j", "2"},
    {"HeaderIndentedWithTabAndCr", "[A]\r\n\t\r[S]\r\nj=3\r\n", "S", "j", "3"},
    {"BracketWithoutCloseBeforeSection", "[A]\n[S\nj=1\n[S]\nj=4\n", "S", "j", "4"},
    {"OldMacLineEnds", "[S]\rk=1\r", "S", "k", ""},
    {"LongerNameIsAnotherSection", "[Sx]\nk=1\n[S x]\nk=2\n[S]\nk=3\n", "S", "k", "3"},
    {"BlanksAfterTheBracket", "[A]\nk=1\n[\t\r S]\nk=5\n", "S", "k", "5"},
    {"HeaderCutShortAtTheEnd", "[A]\nk=1\n[Mul_Van", "Mul_Vantora", "k", ""},
};

INSTANTIATE_TEST_SUITE_P(Rules, ProfileRead, testing::ValuesIn(kReadCases),
                         qmtest::CaseName<ReadCase>);

TEST(ProfileReadBuffer, CutsToSizeLessOne) {
    qmtest::TempDir dir;
    std::filesystem::path file = dir.path() / "a.ini";
    qmtest::WriteBytes(file, "[S]\nk=" + std::string(100, 'x') + "\n");
    // The value has 100 bytes. The default size of 64 leaves 63 beside the closing NUL, size 1
    // leaves room for the NUL alone, and 101 is the smallest size that holds it all.
    EXPECT_EQ(Read(file, "S", "k"), std::string(63, 'x'));
    EXPECT_EQ(Read(file, "S", "k", 1), "");
    EXPECT_EQ(Read(file, "S", "k", 101), std::string(100, 'x'));
}

TEST(ProfileReadBuffer, NoLineLengthLimit) {
    qmtest::TempDir dir;
    std::filesystem::path file = dir.path() / "a.ini";
    // Three mebibytes, used once as a comment and once as a value; j stands behind both, so
    // finding it means both lines were passed whole.
    std::string longLine(3 << 20, 'z');
    qmtest::WriteBytes(file, "[S]\n; " + longLine + "\nk=" + longLine + "\nj=1\n");
    EXPECT_EQ(Read(file, "S", "j"), "1");
    EXPECT_EQ(Read(file, "S", "k"), std::string(63, 'z'));
}

TEST(ProfileReadDefault, MissingKeyGivesTheDefault) {
    qmtest::TempDir dir;
    std::filesystem::path file = dir.path() / "a.ini";
    qmtest::WriteBytes(file, "[S]\nk=1\n");
    EXPECT_EQ(Read(file, "S", "other", 64, "dflt"), "dflt");
    // The default is cut like a value: size 3 leaves two characters and the NUL.
    EXPECT_EQ(Read(file, "S", "other", 3, "dflt"), "df");
}

struct MissingCase {
    const char* name;
    const char* relative;
    DWORD error;
};

class ProfileReadMissing : public testing::TestWithParam<MissingCase> {};

TEST_P(ProfileReadMissing, ReturnsZeroWithTheReasonAndCreatesNothing) {
    qmtest::TempDir dir;
    std::filesystem::path file = dir.path() / GetParam().relative;
    // Cleared so that an error left by an earlier call cannot pass for this one's.
    SetLastError(0);
    EXPECT_EQ(Read(file, "S", "k"), "");
    EXPECT_EQ(GetLastError(), GetParam().error);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The error depends on how much of the path exists: with the folder there only the file is not
// found, and with the folder missing the path is not found.
const MissingCase kMissingCases[] = {
    {"File", "scripts.ini", ERROR_FILE_NOT_FOUND},
    {"Folder", "Assets/Scripts/scripts.ini", ERROR_PATH_NOT_FOUND},
};

INSTANTIATE_TEST_SUITE_P(Files, ProfileReadMissing, testing::ValuesIn(kMissingCases),
                         qmtest::CaseName<MissingCase>);

TEST(ProfileReadArguments, NullsFailCleanly) {
    // Starts with text, so that the empty result below shows the call wrote its NUL even while
    // failing.
    char buffer[8] = "junk";
    EXPECT_EQ(GetPrivateProfileStringA(nullptr, "k", "", buffer, 8, "/nonexistent"), 0u);
    EXPECT_EQ(buffer[0], '\0');
    // The path does not exist either, yet the error names the bad argument and not the missing
    // file.
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(GetPrivateProfileStringA("S", nullptr, "", buffer, 8, "/nonexistent"), 0u);
    EXPECT_EQ(GetPrivateProfileStringA("S", "k", "", buffer, 8, nullptr), 0u);
    // With a null buffer or a size of 0 there is nowhere to put even the NUL, so only the returned
    // 0 can be checked.
    EXPECT_EQ(GetPrivateProfileStringA("S", "k", "", nullptr, 8, "/nonexistent"), 0u);
    EXPECT_EQ(GetPrivateProfileStringA("S", "k", "", buffer, 0, "/nonexistent"), 0u);
    EXPECT_EQ(GetPrivateProfileStringA("S", "k", nullptr, buffer, 8, "/nonexistent"), 0u);
    EXPECT_EQ(buffer[0], '\0');
}

} // namespace

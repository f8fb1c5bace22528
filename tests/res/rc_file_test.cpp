// The resource script of a Windows program, as the writer makes it from the program's data:
// what the resource compiler reads must be exactly the data, with nothing copied by hand.
#include "res/eaw/version.h"
#include "res/main_dialog_ids.h"
#include "res/op/version.h"
#include "res/rc_tools/rc_file.h"
#include "res/string_table.h"

#include "tests/support/program_facts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using rc_tools::RcContents;
using rc_tools::RcFile;
using rc_tools::RcQuoted;

struct QuoteCase {
    const char* text;
    const char* quoted; // null: the text cannot be quoted
};

TEST(RcQuotedTest, DoublesQuotesAndBackslashesAndRefusesWhatTheCompilerWouldChange) {
    const QuoteCase cases[] = {
        {"", "\"\""},
        {"&About Quellmark...", "\"&About Quellmark...\""},
        {"two  spaces  kept", "\"two  spaces  kept\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"C:\\Games\\OP\\", "\"C:\\\\Games\\\\OP\\\\\""},
        {"\\\"", "\"\\\\\"\"\""},
        {"/build/res/op/icon/quellmark-op.ico", "\"/build/res/op/icon/quellmark-op.ico\""},
        {"line\nbreak", nullptr},
        {"tab\there", nullptr},
        {"caf\xc3\xa9", nullptr},
        {"del\x7f", nullptr},
    };
    for (const QuoteCase& c : cases) {
        std::string out = "unchanged";
        const bool ok = RcQuoted(c.text, out);
        EXPECT_EQ(ok, c.quoted != nullptr) << c.text;
        EXPECT_EQ(out, c.quoted ? c.quoted : "unchanged") << c.text;
    }
}

TEST(RcQuotedTest, AFileNameKeepsItsBytesButNoControlCharacter) {
    std::string out;
    ASSERT_TRUE(RcQuoted("/home/jos\xc3\xa9/b/q.ico", out, rc_tools::RcQuote::FileName));
    EXPECT_EQ(out, "\"/home/jos\xc3\xa9/b/q.ico\"");
    EXPECT_FALSE(RcQuoted("/b/q\n.ico", out, rc_tools::RcQuote::FileName));
}

// The lines of a text, without their line ends and leading spaces.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        std::string line = text.substr(from, end - from);
        line.erase(0, line.find_first_not_of(' '));
        lines.push_back(line);
        from = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string Quoted(const std::string& text) {
    std::string out;
    EXPECT_TRUE(RcQuoted(text, out)) << text;
    return out;
}

struct Program {
    const char* name;
    const res::VersionBlock& version;
    std::string (*loadString)(int);
    const qmtest::ProgramFacts& facts;
};

// Numbers as the script writes them: "2,5,5,2".
std::string Commas(const std::array<unsigned, 4>& numbers) {
    std::string text;
    for (unsigned n : numbers) {
        text += (text.empty() ? "" : ",") + std::to_string(n);
    }
    return text;
}

const Program kPrograms[] = {
    {"QuellmarkOP", res::op::kVersion, res::LoadString, qmtest::kOpFacts},
    {"QuellmarkEAW", res::eaw::kVersion, res::LoadString, qmtest::kEawFacts},
};

TEST(RcFileTest, EachProgramsScriptHoldsItsIconStringVersionBlockAndManifest) {
    for (const Program& p : kPrograms) {
        SCOPED_TRACE(p.name);
        const RcContents contents{IDR_MAINFRAME,
                                  "/b/quellmark.ico",
                                  {{IDS_ABOUTBOX, p.loadString(IDS_ABOUTBOX)}},
                                  &p.version,
                                  "/b/quellmark.manifest"};
        std::string rc;
        ASSERT_TRUE(RcFile(contents, rc));
        const std::vector<std::string> lines = Lines(rc);

        EXPECT_TRUE(Has(lines, "LANGUAGE 0x09, 0x01")) << rc;
        EXPECT_TRUE(Has(lines, "128 ICON \"/b/quellmark.ico\""));
        EXPECT_TRUE(Has(lines, "101, \"&About Quellmark...\""));
        EXPECT_TRUE(Has(lines, "1 24 \"/b/quellmark.manifest\""));

        EXPECT_TRUE(Has(lines, "1 VERSIONINFO"));
        EXPECT_TRUE(Has(lines, "FILEVERSION " + Commas(p.facts.fileVersionNumbers)));
        EXPECT_TRUE(Has(lines, "PRODUCTVERSION " + Commas(p.facts.scriptVersionNumbers)));
        EXPECT_TRUE(Has(lines, "FILEFLAGSMASK 0x3f"));
        EXPECT_TRUE(Has(lines, "FILEFLAGS 0x00"));
        EXPECT_TRUE(Has(lines, "FILEOS 0x00000004"));
        EXPECT_TRUE(Has(lines, "FILETYPE 0x01"));
        EXPECT_TRUE(Has(lines, "FILESUBTYPE 0x00"));
        EXPECT_TRUE(Has(lines, "BLOCK \"040904b0\""));
        EXPECT_TRUE(Has(lines, "VALUE \"Translation\", 0x0409, 0x04b0"));

        // Every key of the block, empty ones included, in the block's order.
        std::vector<std::string> values;
        for (const std::string& line : lines) {
            if (line.starts_with("VALUE \"") && !line.starts_with("VALUE \"Translation\"")) {
                values.push_back(line);
            }
        }
        ASSERT_EQ(values.size(), p.version.strings.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            const res::VersionString& entry = p.version.strings[i];
            EXPECT_EQ(values[i], "VALUE " + Quoted(entry.key) + ", " + Quoted(entry.value));
        }
        EXPECT_TRUE(Has(lines, "VALUE \"Comments\", \"\""));
        EXPECT_TRUE(Has(lines, "VALUE \"FileVersion\", " + Quoted(p.facts.fileVersion)));
        EXPECT_TRUE(Has(lines, "VALUE \"ProductName\", " + Quoted(p.facts.productName)));
        EXPECT_TRUE(Has(lines, "VALUE \"ProductVersion\", " + Quoted(p.facts.scriptVersion)));
    }
}

TEST(RcFileTest, TheNumbersAndQuotedTextsComeFromTheBlockItIsGiven) {
    const res::VersionString strings[] = {{"Comments", "say \"hi\" from C:\\Games"}, {"Empty", ""}};
    const res::VersionBlock block{{1, 2, 3, 4}, {5, 6, 7, 8}, 0x17,   0x2, 0x40004, 2, 3,
                                  0x0407,       0x04E4,       strings};
    const RcContents contents{
        128, "icon \"a\".ico", {{7, "x"}, {65535, "last"}}, &block, "dir\\m.manifest"};
    std::string rc;
    ASSERT_TRUE(RcFile(contents, rc));
    const std::vector<std::string> lines = Lines(rc);
    EXPECT_TRUE(Has(lines, "LANGUAGE 0x07, 0x01"));
    EXPECT_TRUE(Has(lines, "128 ICON \"icon \"\"a\"\".ico\""));
    EXPECT_TRUE(Has(lines, "7, \"x\""));
    EXPECT_TRUE(Has(lines, "65535, \"last\""));
    EXPECT_TRUE(Has(lines, "FILEVERSION 1,2,3,4"));
    EXPECT_TRUE(Has(lines, "PRODUCTVERSION 5,6,7,8"));
    EXPECT_TRUE(Has(lines, "FILEFLAGSMASK 0x17"));
    EXPECT_TRUE(Has(lines, "FILEFLAGS 0x02"));
    EXPECT_TRUE(Has(lines, "FILEOS 0x00040004"));
    EXPECT_TRUE(Has(lines, "FILETYPE 0x02"));
    EXPECT_TRUE(Has(lines, "FILESUBTYPE 0x03"));
    EXPECT_TRUE(Has(lines, "BLOCK \"040704e4\""));
    EXPECT_TRUE(Has(lines, "VALUE \"Comments\", \"say \"\"hi\"\" from C:\\\\Games\""));
    EXPECT_TRUE(Has(lines, "VALUE \"Empty\", \"\""));
    EXPECT_TRUE(Has(lines, "VALUE \"Translation\", 0x0407, 0x04e4"));
    EXPECT_TRUE(Has(lines, "1 24 \"dir\\\\m.manifest\""));
}

TEST(RcFileTest, ATextItCannotCarryMakesNoScript) {
    const res::VersionString strings[] = {{"Comments", "two\nlines"}};
    const res::VersionBlock block{{1, 0, 0, 0}, {1, 0, 0, 0}, 0x3F,   0, 4, 1, 0,
                                  0x0409,       0x04B0,       strings};
    std::string rc = "unchanged";
    EXPECT_FALSE(RcFile({128, "i.ico", {}, &block, "m.manifest"}, rc));
    EXPECT_EQ(rc, "unchanged");

    const res::VersionBlock fine{{1, 0, 0, 0}, {1, 0, 0, 0}, 0x3F, 0, 4, 1, 0, 0x0409, 0x04B0, {}};
    EXPECT_FALSE(RcFile({128, "i.ico", {{101, "caf\xc3\xa9"}}, &fine, "m.manifest"}, rc));
    EXPECT_FALSE(RcFile({128, "i.ico", {}, &fine, "m\tanifest"}, rc));
    EXPECT_EQ(rc, "unchanged");
    EXPECT_TRUE(RcFile({128, "caf\xc3\xa9/i.ico", {}, &fine, "m.manifest"}, rc));
}

} // namespace

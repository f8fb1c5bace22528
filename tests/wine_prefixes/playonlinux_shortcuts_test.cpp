// A PlayOnLinux shortcut, read for the prefix it starts its program in.
#include "wine_prefixes/playonlinux_shortcuts.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// The script is a std::string because two rows carry NUL bytes, written with the s suffix. A plain
// C string would end at the first NUL, so the reader would never see what follows it.
struct ShortcutCase {
    const char* name;
    std::string script;
    // An empty text means no prefix could be told. It covers a script with no assignment, one
    // whose value cannot be read, and one whose last assignment is empty.
    const char* prefix;
};

class ShortcutPrefix : public testing::TestWithParam<ShortcutCase> {};

TEST_P(ShortcutPrefix, IsWhatTheScriptSetsWinePrefixTo) {
    // The comparison is exact: quotes and escapes must be gone, while the doubled slash in the
    // first row must stay as written.
    EXPECT_EQ(wine_prefixes::PlayOnLinuxShortcutPrefix(GetParam().script), GetParam().prefix);
}

// The rows follow the shell's own rules for a word. Joined pieces make one value: /home/ bare,
// "ann's" in double quotes and ' p' in single ones give /home/ann's p. Within double quotes a
// backslash goes only before a quote, a dollar sign or another backslash, so \e keeps its
// backslash. The last assignment wins, and a value that needs an expansion or a command's output
// gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Files, ShortcutPrefix,
    testing::Values(
        ShortcutCase{"AsPlayOnLinuxWritesIt",
                     "#!/usr/bin/env playonlinux-bash\n"
                     "[ \"$PLAYONLINUX\" = \"\" ] && exit 0\n"
                     "source \"$PLAYONLINUX/lib/sources\"\n"
                     "export WINEPREFIX=\"/home/ann/.PlayOnLinux//wineprefix/SFC_OP\"\n"
                     "export WINEDEBUG=\"-all\"\n"
                     "cd \"/home/ann/.PlayOnLinux//wineprefix/SFC_OP/drive_c/./Games/OP\"\n"
                     "POL_Wine \"OP.exe\"  \"$@\"\n",
                     "/home/ann/.PlayOnLinux//wineprefix/SFC_OP"},
        ShortcutCase{"WithoutExport", "WINEPREFIX=/home/ann/p\n", "/home/ann/p"},
        ShortcutCase{"Indented", "  \texport   WINEPREFIX='/home/ann/p q'\n", "/home/ann/p q"},
        ShortcutCase{"QuotesJoined", "export WINEPREFIX=/home/\"ann's\"' p'\n", "/home/ann's p"},
        ShortcutCase{"EscapesInDoubleQuotes", "export WINEPREFIX=\"/a \\\"b\\\" \\$c \\\\d \\e\"\n",
                     "/a \"b\" $c \\d \\e"},
        ShortcutCase{"EscapesBare", "export WINEPREFIX=/a\\ b\\$c\n", "/a b$c"},
        ShortcutCase{"WordEndsTheValue", "export WINEPREFIX=\"/p\"; export X=1 # note\r\n", "/p"},
        ShortcutCase{"TheLastOneCounts",
                     "export WINEPREFIX=\"/first\"\nexport WINEPREFIX=\"/second\"\n", "/second"},
        ShortcutCase{"AnEmptyLastOneEmpties", "export WINEPREFIX=\"/first\"\nWINEPREFIX=\n", ""},
        ShortcutCase{"AnExpansionCannotBeKnown",
                     "export WINEPREFIX=\"$HOME/.PlayOnLinux/wineprefix/SFC\"\n", ""},
        ShortcutCase{"NorACommandsOutput", "export WINEPREFIX=`pwd`\n", ""},
        ShortcutCase{"ABareExpansion", "export WINEPREFIX=$REPERTOIRE/wineprefix/x\n", ""},
        ShortcutCase{"UnclosedDoubleQuote", "export WINEPREFIX=\"/never closed\n", ""},
        ShortcutCase{"UnclosedSingleQuote", "export WINEPREFIX='/never closed\n", ""},
        ShortcutCase{"ControlCharacter", "export WINEPREFIX=\"/a\x01\"\n", ""},
        ShortcutCase{"Nul", "export WINEPREFIX=\"/a\0b\"\n"s, ""},
        ShortcutCase{"OtherVariables",
                     "export MYWINEPREFIX=/no\nexport WINEPREFIXES=/no\n# WINEPREFIX=/no\n"
                     "echo WINEPREFIX=/no\nexportWINEPREFIX=/no\n",
                     ""},
        ShortcutCase{"NotAScript", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, ""},
        ShortcutCase{"Empty", "", ""}),
    qmtest::CaseName<ShortcutCase>);

} // namespace

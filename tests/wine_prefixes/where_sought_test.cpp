// The text that tells the player where the program looked for the game: made from the
// search's own table of places, and the same as the README's section between its markers.
#include "tests/support/temp_dir.h"
#include "wine_prefixes/where_sought.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace qmtest {
namespace {

// Also cuts the '\r' that a Windows line keeps once the text is split at '\n'. The result points
// into the text passed in, which must outlive it.
std::string_view Trimmed(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    // A line of blanks only; going on would put npos into the arithmetic below.
    if (first == std::string_view::npos) {
        return {};
    }
    // Both positions are those of kept characters, hence the + 1: "  on" has first 2 and last 3,
    // so the length is 2.
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// Markdown as a message box shows it: the code marks dropped, the lines of a paragraph or of
// a list item joined, list items on lines of their own, a blank line between paragraphs.
std::string PlainText(std::string_view markdown) {
    std::string text;
    // Whether an empty line was passed since the last line of text.
    bool blank = false;
    std::size_t at = 0;
    // With <= the piece after the last newline is looked at too, even when it is empty; at then
    // becomes size + 1 and the loop ends.
    while (at <= markdown.size()) {
        std::size_t end = markdown.find('\n', at);
        if (end == std::string_view::npos) {
            end = markdown.size();
        }
        const std::string_view line = Trimmed(markdown.substr(at, end - at));
        // Set before the continue below, or an empty line would be read forever.
        at = end + 1;
        if (line.empty()) {
            // Empty lines before the first text do not count, and several in a row make one break.
            blank = !text.empty();
            continue;
        }
        if (!text.empty()) {
            // The separator is chosen only when the next line is there, so none is left at the
            // end. An empty line wins over a list mark: "Intro:", an empty line and "- a" are set
            // apart by "\n\n", a following "- b" by "\n", and its wrapped "on" by a space.
            text += blank ? "\n\n" : (line.starts_with("- ") ? "\n" : " ");
        }
        blank = false;
        for (char c : line) {
            if (c != '`') {
                text += c;
            }
        }
    }
    return text;
}

// The README's section between its markers; empty when the markers are missing.
std::string ReadmeSection() {
    const std::string readme = ReadBytes(QM_README);
    // The newline belongs to the marker, so the section begins with the line below it.
    const std::string start = "<!-- where the program looks: start -->\n";
    const std::size_t from = readme.find(start);
    const std::size_t to = readme.find("<!-- where the program looks: end -->");
    // Both searches begin at the top of the file, so the end marker may be found ahead of the
    // start; the length below would then wrap round to a huge number.
    if (from == std::string::npos || to == std::string::npos || to < from) {
        return {};
    }
    return readme.substr(from + start.size(), to - from - start.size());
}

TEST(WhereTheGameIsSoughtTest, IsTheReadmesSectionAsPlainText) {
    const std::string section = ReadmeSection();
    // Missing markers stop the test here; compared as they are, they would look like a wrong text.
    ASSERT_FALSE(section.empty());
    EXPECT_EQ(wine_prefixes::WhereTheSearchLooks(), PlainText(section));
}

TEST(WhereTheGameIsSoughtTest, NamesEveryPlaceTheSearchWalks) {
    const std::string text = wine_prefixes::WhereTheSearchLooks();
    // Pieces of the text, not whole lines. "- ~/.wine\n" is spelled with its mark and newline so
    // that a longer path that begins the same way cannot pass for it.
    for (const char* place : {"WINEPREFIX",
                              "- ~/.wine\n",
                              "steamapps/compatdata/<app id>/pfx",
                              "libraryfolders.vdf",
                              "~/.steam/steam",
                              "~/.local/share/Steam",
                              "Flatpak's ~/.var/app/com.valvesoftware.Steam",
                              "Snap's ~/snap/steam",
                              "~/.config/lutris/games",
                              "~/.local/share/lutris/games",
                              "Flatpak's ~/.var/app/net.lutris.Lutris",
                              "~/Games",
                              "~/.local/share/bottles/bottles",
                              "Flatpak's ~/.var/app/com.usebottles.bottles",
                              "~/.PlayOnLinux/wineprefix",
                              "~/.steam/debian-installation",
                              "Snap's ~/.snap/data/steam",
                              "~/Games/Heroic/Prefixes/default",
                              "game configuration (<app name>.json)",
                              "~/.config/heroic/GamesConfig",
                              "Flatpak's ~/.var/app/com.heroicgameslauncher.hgl",
                              "~/.cxoffice",
                              "~/Games/umu",
                              "~/Faugus",
                              "~/.local/share/faugus-launcher/games.json",
                              "~/.config/faugus-launcher/games.json",
                              "Flatpak's ~/.var/app/io.github.Faugus.faugus-launcher",
                              "~/GOG Games",
                              "~/.local/share/wineprefixes",
                              "~/.Phoenicis/containers/wineprefix",
                              "Flatpak's ~/.var/app/org.phoenicis.playonlinux"}) {
        EXPECT_NE(text.find(place), std::string::npos) << place;
    }
    // The first and the last place found are the same, so the name occurs once; the loop above has
    // shown that it occurs at all.
    EXPECT_EQ(text.find("net.lutris.Lutris"), text.rfind("net.lutris.Lutris"))
        << "a package's places are one folder to the player";
    EXPECT_EQ(text.find('`'), std::string::npos);
}

TEST(WhereTheGameIsSoughtTest, TheNoteNamesTheFilesPassedOver) {
    // With nothing passed over, the heading is left out as well.
    EXPECT_EQ(wine_prefixes::WhereTheGameIsSought(), wine_prefixes::WhereTheSearchLooks());
    EXPECT_EQ(wine_prefixes::WhereTheGameIsSought(
                  {"/a/system.reg: not a regular file", "/b: its registry does not hold the game"}),
              wine_prefixes::WhereTheSearchLooks() +
                  "\n\nPassed over:\n- /a/system.reg: not a regular file\n"
                  "- /b: its registry does not hold the game");
}

// The README's Markdown as the test reads it: a wrong reading would hide a README that
// says something else.
TEST(WhereTheGameIsSoughtTest, PlainTextJoinsWrappedLinesAndKeepsItemsAndParagraphs) {
    const struct {
        const char* markdown;
        const char* text;
    } cases[] = {
        {"One `line`.", "One line."},
        {"A paragraph\nwrapped over\n  three lines.\n", "A paragraph wrapped over three lines."},
        {"Intro:\n\n- `a`\n- b, wrapped\n  on\n- c\n", "Intro:\n\n- a\n- b, wrapped on\n- c"},
        {"\n\nFirst.\n\n\nSecond.\n\n", "First.\n\nSecond."},
        {"Windows\r\nlines\r\n", "Windows lines"},
        {"", ""},
    };
    // The markdown is printed with a mismatch, since the cases have no names.
    for (const auto& c : cases) {
        EXPECT_EQ(PlainText(c.markdown), c.text) << c.markdown;
    }
}

} // namespace
} // namespace qmtest

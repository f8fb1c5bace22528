/*
 * Makes message-box text of a Markdown passage built into the program, then lists the files a
 * search passed over.
 */
#include "app/where_the_game_is_sought.h"

namespace app {

extern const char* const kReadmeWhereSought;

namespace {

std::string_view Trimmed(std::string_view line) {
    std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

std::string PlainText(std::string_view markdown) {
    std::string text;
    bool blank = false;
    std::size_t at = 0;
    // With `<=`, text that ends in a newline gets one last empty line, which adds nothing; empty
    // text ends after one pass.
    while (at <= markdown.size()) {
        std::size_t end = markdown.find('\n', at);
        if (end == std::string_view::npos) {
            end = markdown.size();
        }
        std::string_view line = Trimmed(markdown.substr(at, end - at));
        at = end + 1;
        if (line.empty()) {
            blank = !text.empty();
            continue;
        }
        if (!text.empty()) {
            // The separator is written only before a further line, so blank lines at either end
            // leave no trace. "a\nb\n\n- c\n- d" becomes "a b\n\n- c\n- d".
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

std::string WhereTheGameIsSought(const std::vector<std::string>& passedOver) {
    std::string text = PlainText(kReadmeWhereSought);
    if (!passedOver.empty()) {
        text += "\n\nPassed over:";
        for (const std::string& file : passedOver) {
            text += "\n- " + file;
        }
    }
    return text;
}

} // namespace app

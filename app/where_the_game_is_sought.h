// Where the program looks for the game, in the README's words: the README's section between
// its "where the program looks" markers, taken in when the program is built.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// The README's section as plain text, for a message box, then the files the search passed
// over and why ("<file>: <reason>"), when there are any.
std::string WhereTheGameIsSought(const std::vector<std::string>& passedOver = {});

// Markdown as plain text: the code marks dropped, the lines of a paragraph or of a list
// item joined, list items on lines of their own, a blank line between paragraphs.
std::string PlainText(std::string_view markdown);

} // namespace app

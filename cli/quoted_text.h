// A text the user typed as a message quotes it back: in double quotes, once, cut to a
// length that reads in a line, with control characters written as C escapes, so that a
// refusal or a wrong command line stays one short line whatever was typed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// The most characters of a typed text a message shows; a longer text is cut, and "..."
// says so.
inline constexpr std::size_t kQuotedLength = 60;

// `text` cut and escaped, without quotes: for a message that quotes it its own way.
std::string Shortened(std::string_view text);

// `text` cut and escaped, in double quotes.
std::string Quoted(std::string_view text);

} // namespace cli

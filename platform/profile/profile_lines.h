// The lines of a profile (INI) file as Windows reads them, and the lookup of one key.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

enum class LineKind {
    Blank,   // nothing but spaces, tabs and carriage returns
    Section, // "[name]"
    Entry,   // "key=value"
    Other,   // comments, lines without "=", anything else
};

struct ProfileLine {
    std::size_t begin = 0; // first byte of the line
    std::size_t end = 0;   // end of its text, before the line break
    std::size_t next = 0;  // first byte of the next line
    LineKind kind = LineKind::Other;
    std::string_view name;  // section name or key, trimmed
    std::string_view value; // an entry's value, trimmed, quotes kept
};

// Where the text proper starts: after a UTF-8 byte-order mark when there is one.
std::size_t TextStart(std::string_view file);

// The line that starts at `begin` (which must be below file.size()).
ProfileLine ReadLine(std::string_view file, std::size_t begin);

// A value with matching quotes around it, without them.
std::string_view Unquote(std::string_view value);

struct KeyLookup {
    bool sectionFound = false;
    // Where a missing key goes: just after the section's last non-blank line.
    std::size_t insertAt = 0;
    bool keyFound = false;
    ProfileLine keyLine;
};

// Finds `key` in the first section named `section`, both without regard to case.
KeyLookup FindKey(std::string_view file, std::string_view section, std::string_view key);

// Where the header of the first section named `section` (without regard to case) starts,
// or file.size() when there is none: what FindKey looks for first.
std::size_t FindSection(std::string_view file, std::string_view section);

// FindKey for a section whose header starts at `header` (as FindSection gives it).
KeyLookup FindKeyInSection(std::string_view file, std::size_t header, std::string_view key);

} // namespace platform

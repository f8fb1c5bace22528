#include "cli/value_text.h"

#include "cli/quoted_text.h"
#include "editing/number_text.h"

namespace cli {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// What of a name counts: ASCII letters and digits, and the bytes of characters beyond ASCII.
bool CountsInName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           static_cast<unsigned char>(c) >= 0x80;
}

} // namespace

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::vector<std::string_view> ListItems(std::string_view text) {
    std::vector<std::string_view> items;
    if (Trimmed(text).empty()) {
        return items;
    }
    for (std::size_t from = 0;;) {
        const std::size_t comma = text.find(',', from);
        items.push_back(Trimmed(text.substr(from, comma - from)));
        if (comma == std::string_view::npos) {
            return items;
        }
        from = comma + 1;
    }
}

std::string FoldedName(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (CountsInName(c)) {
            out += c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
        }
    }
    return out;
}

std::string OneOf(std::span<const std::string> names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            text += i + 1 == names.size() ? " or " : ", ";
        }
        text += names[i];
    }
    return text;
}

std::optional<std::size_t> NameIndex(std::span<const std::string> names, std::string_view typed,
                                     std::string_view what, std::string& reason) {
    const std::string folded = FoldedName(typed);
    std::vector<std::string> begun;
    std::optional<std::size_t> beginning;
    for (std::size_t i = 0; i < names.size() && !folded.empty(); ++i) {
        const std::string name = FoldedName(names[i]);
        if (name == folded) {
            return i;
        }
        if (name.starts_with(folded)) {
            beginning = i;
            begun.push_back(names[i]);
        }
    }
    if (begun.size() == 1) {
        return beginning;
    }
    if (begun.size() > 1) {
        reason = "ambiguous " + std::string(what) + " " + Quoted(typed) + ": " + OneOf(begun);
    } else {
        reason = Quoted(typed) + " is no " + std::string(what) + " of this game: " + OneOf(names);
    }
    return std::nullopt;
}

std::optional<int> Percent(std::string_view text, std::string& reason) {
    bool digits = !text.empty();
    for (char c : text) {
        digits = digits && c >= '0' && c <= '9';
    }
    if (!digits) {
        reason = "odds are whole percents, from 0 to " + std::to_string(editing::kMaxOdds) +
                 ", not " + Quoted(text);
        return std::nullopt;
    }
    const int value = editing::LeadingInteger(text);
    if (editing::CapOdds(value) != value) {
        reason = "odds are at most " + std::to_string(editing::kMaxOdds) + " percent, not " +
                 Quoted(text);
        return std::nullopt;
    }
    return value;
}

std::optional<std::vector<int>> PercentList(std::string_view typed, std::size_t count,
                                            std::string& reason) {
    const std::vector<std::string_view> items = ListItems(typed);
    if (items.size() != count) {
        reason = "it holds " + std::to_string(count) + " odds, separated by commas, not " +
                 Quoted(typed);
        return std::nullopt;
    }
    std::vector<int> odds;
    for (std::string_view item : items) {
        const std::optional<int> value = Percent(item, reason);
        if (!value) {
            return std::nullopt;
        }
        odds.push_back(*value);
    }
    return odds;
}

} // namespace cli

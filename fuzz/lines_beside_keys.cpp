#include "lines_beside_keys.h"

#include <algorithm>

namespace qmfuzz {
namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::vector<std::string_view> LinesBesideKeys(std::string_view file, std::string_view section,
                                              std::span<const std::string_view> keys) {
    std::vector<std::string_view> lines;
    bool inSection = false;
    while (!file.empty()) {
        // The line with its break, so that a break changed or dropped shows.
        const std::size_t end = std::min(file.find('\n'), file.size() - 1) + 1;
        const std::string_view line = file.substr(0, end);
        file.remove_prefix(end);
        const std::string_view text = Trimmed(line);
        if (text.starts_with('[')) {
            const std::size_t close = text.find(']');
            inSection = close != std::string_view::npos &&
                        SameIgnoringCase(Trimmed(text.substr(1, close - 1)), section);
            lines.push_back(line);
            continue;
        }
        const std::size_t equals = text.find('=');
        const bool ownKey = inSection && equals != std::string_view::npos &&
                            std::any_of(keys.begin(), keys.end(), [&](std::string_view key) {
                                return SameIgnoringCase(Trimmed(text.substr(0, equals)), key);
                            });
        if (!ownKey) {
            lines.push_back(line);
        }
    }
    return lines;
}

} // namespace qmfuzz

#include "wine_prefixes/prefix_cache.h"

#include "platform/files/atomic_replace.h"
#include "platform/files/file_read.h"
#include "platform/files/private_folders.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

namespace wine_prefixes {

using platform::CheckOwnFile;
using platform::FileInfo;
using platform::FileStamp;
using platform::IsSettled;
using platform::MakePrivateFolders;
using platform::ReadWholeFile;
using platform::ReplaceFileAtomically;

namespace {

constexpr std::string_view kHeader = "quellmark prefix cache 1";
constexpr std::string_view kSectionTag = "key ";
constexpr std::string_view kAnswerTag = "reg ";

// A string as one field: ':' then its bytes, with space, control characters and '%' as %XX,
// so that no path can end a field or a line.
void PutText(std::string& out, std::string_view text) {
    constexpr char kHex[] = "0123456789abcdef";
    out += ':';
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 0x7f || c == '%') {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
}

template <typename Number> void PutNumber(std::string& out, Number n) {
    out += ' ';
    out += std::to_string(n);
}

// The fields of one line, separated by single spaces.
class Fields {
public:
    explicit Fields(std::string_view line) : m_line(line) {}

    bool next(std::string_view& field) {
        if (m_at > m_line.size()) {
            return false;
        }
        std::size_t end = m_line.find(' ', m_at);
        if (end == std::string_view::npos) {
            end = m_line.size();
        }
        field = m_line.substr(m_at, end - m_at);
        m_at = end + 1;
        return true;
    }

    bool done() const { return m_at > m_line.size(); }

private:
    std::string_view m_line;
    std::size_t m_at = 0;
};

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

bool TakeText(Fields& fields, std::string& text) {
    std::string_view field;
    if (!fields.next(field) || field.empty() || field.front() != ':') {
        return false;
    }
    field.remove_prefix(1);
    text.clear();
    // Runs of plain bytes are taken whole; most fields have no escape at all.
    for (std::size_t percent = field.find('%'); percent != std::string_view::npos;
         percent = field.find('%')) {
        text.append(field.substr(0, percent));
        if (percent + 2 >= field.size()) {
            return false;
        }
        int high = HexValue(field[percent + 1]);
        int low = HexValue(field[percent + 2]);
        if (high < 0 || low < 0) {
            return false;
        }
        text += static_cast<char>(high * 16 + low);
        field.remove_prefix(percent + 3);
    }
    text.append(field);
    return true;
}

template <typename Number> bool TakeNumber(Fields& fields, Number& number) {
    std::string_view field;
    if (!fields.next(field) || field.empty()) {
        return false;
    }
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    return error == std::errc{} && end == field.data() + field.size();
}

bool ParseAnswer(std::string_view line, std::string& path, CachedAnswer& answer) {
    Fields fields(line.substr(kAnswerTag.size()));
    FileStamp& s = answer.stamp;
    if (!TakeText(fields, path) || !TakeNumber(fields, s.device) || !TakeNumber(fields, s.inode) ||
        !TakeNumber(fields, s.size) || !TakeNumber(fields, s.modifiedSeconds) ||
        !TakeNumber(fields, s.modifiedNanoseconds) || !TakeNumber(fields, s.changedSeconds) ||
        !TakeNumber(fields, s.changedNanoseconds)) {
        return false;
    }
    Fields rest = fields;
    std::string_view field;
    if (rest.next(field) && field == "-") {
        answer.gameFolder.reset();
        return rest.done();
    }
    std::string folder;
    if (!TakeText(fields, folder) || !fields.done()) {
        return false;
    }
    answer.gameFolder = std::move(folder);
    return true;
}

bool ParseLines(std::string_view text, std::vector<CacheSection>& sections) {
    std::size_t at = 0;
    bool first = true;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            return false; // every line ends: a cut file is no cache
        }
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (first) {
            if (line != kHeader) {
                return false;
            }
            first = false;
        } else if (line.starts_with(kSectionTag)) {
            Fields fields(line.substr(kSectionTag.size()));
            CacheSection section;
            if (!TakeText(fields, section.key) || !TakeText(fields, section.value) ||
                !fields.done()) {
                return false;
            }
            sections.push_back(std::move(section));
        } else if (line.starts_with(kAnswerTag) && !sections.empty()) {
            std::string path;
            CachedAnswer answer;
            if (!ParseAnswer(line, path, answer) ||
                !sections.back().answers.emplace(std::move(path), answer).second) {
                return false;
            }
        } else {
            return false;
        }
    }
    return !first;
}

} // namespace

std::string CacheText(const std::vector<CacheSection>& sections) {
    std::string out(kHeader);
    out += '\n';
    for (const CacheSection& section : sections) {
        out += kSectionTag;
        PutText(out, section.key);
        out += ' ';
        PutText(out, section.value);
        out += '\n';
        // In the paths' order, so that the same answers always make the same file.
        std::vector<const std::pair<const std::string, CachedAnswer>*> ordered;
        ordered.reserve(section.answers.size());
        for (const auto& entry : section.answers) {
            ordered.push_back(&entry);
        }
        std::sort(ordered.begin(), ordered.end(),
                  [](const auto* a, const auto* b) { return a->first < b->first; });
        for (const auto* entry : ordered) {
            const auto& [path, answer] = *entry;
            out += kAnswerTag;
            PutText(out, path);
            const FileStamp& s = answer.stamp;
            PutNumber(out, s.device);
            PutNumber(out, s.inode);
            PutNumber(out, s.size);
            PutNumber(out, s.modifiedSeconds);
            PutNumber(out, s.modifiedNanoseconds);
            PutNumber(out, s.changedSeconds);
            PutNumber(out, s.changedNanoseconds);
            out += ' ';
            if (answer.gameFolder) {
                PutText(out, *answer.gameFolder);
            } else {
                out += '-';
            }
            out += '\n';
        }
    }
    return out;
}

bool ParseCache(std::string_view text, std::vector<CacheSection>& sections) {
    sections.clear();
    if (!ParseLines(text, sections)) {
        sections.clear();
        return false;
    }
    return true;
}

PrefixCache::PrefixCache(std::string file, std::string key, std::string value)
    : m_file(std::move(file)) {
    std::string bytes;
    FileInfo info;
    // A cache another account could write would let it hide the game or forge a prefix.
    const bool own = !m_file.empty() && CheckOwnFile(m_file) == ERROR_SUCCESS;
    if (!m_file.empty() && !own) {
        m_distrusted =
            m_file + ": not used: another account owns it or its folder, or may write them";
    }
    bool usable = own &&
                  ReadWholeFile(m_file, bytes, info, kMaxPrefixCacheBytes) == ERROR_SUCCESS &&
                  info.exists && ParseCache(bytes, m_sections);
    // Anything else is ignored, and written anew once the search has its answers.
    m_changed = !usable;
    for (m_mine = 0; m_mine < m_sections.size(); ++m_mine) {
        if (m_sections[m_mine].key == key && m_sections[m_mine].value == value) {
            m_reached.reserve(m_sections[m_mine].answers.size());
            return;
        }
    }
    m_sections.push_back({std::move(key), std::move(value), {}});
}

const CachedAnswer* PrefixCache::Find(const std::string& systemReg, const FileStamp& stamp) {
    const auto& answers = m_sections[m_mine].answers;
    auto it = answers.find(systemReg);
    if (it == answers.end()) {
        return nullptr;
    }
    m_reached.insert(&it->first);
    return it->second.stamp == stamp ? &it->second : nullptr;
}

void PrefixCache::Keep(const std::string& systemReg, const CachedAnswer& answer) {
    auto& answers = m_sections[m_mine].answers;
    auto it = answers.find(systemReg);
    if (!IsSettled(answer.stamp)) {
        if (it != answers.end()) {
            m_reached.erase(&it->first);
            answers.erase(it);
            m_changed = true;
        }
        return;
    }
    if (it == answers.end()) {
        it = answers.emplace(systemReg, answer).first;
        m_changed = true;
    } else if (!(it->second == answer)) {
        it->second = answer;
        m_changed = true;
    }
    m_reached.insert(&it->first);
}

void PrefixCache::DropUnreached() {
    auto& answers = m_sections[m_mine].answers;
    for (auto it = answers.begin(); it != answers.end();) {
        if (m_reached.count(&it->first) == 0) {
            it = answers.erase(it);
            m_changed = true;
        } else {
            ++it;
        }
    }
}

void PrefixCache::Save() {
    if (!m_changed || m_file.empty()) {
        return;
    }
    if (MakePrivateFolders(m_file.substr(0, m_file.rfind('/'))) != ERROR_SUCCESS) {
        return;
    }
    // The old cache's owner and mode are not worth keeping: it is written as a new file.
    if (ReplaceFileAtomically(m_file, CacheText(m_sections), FileInfo{}, 0).error ==
        ERROR_SUCCESS) {
        m_changed = false;
    }
}

} // namespace wine_prefixes

// What the prefix search learnt of each prefix's system.reg, kept between starts in the
// user's cache folder ($XDG_CACHE_HOME/quellmark/, else ~/.cache/quellmark/): whether the
// file holds the game's entry and the game folder it registers, keyed by the file's stamp.
// A warm start looks at the files without reading them. A cache file that cannot be read
// or understood is ignored and written anew; it is only ever a shortcut.
#pragma once

#include "platform/files/file_stamp.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace wine_prefixes {

// A cache file larger than this is no cache of ours (a thousand prefixes take ~200 KB).
inline constexpr std::size_t kMaxPrefixCacheBytes = std::size_t{8} << 20;

struct CachedAnswer {
    platform::FileStamp stamp;
    std::optional<std::string> gameFolder; // none: the file does not hold the game
    bool operator==(const CachedAnswer&) const = default;
};

// The answers for one registry entry, by the path of each system.reg (looked up once for
// each prefix at every start; written in the paths' order).
struct CacheSection {
    std::string key;
    std::string value;
    std::unordered_map<std::string, CachedAnswer> answers;
    bool operator==(const CacheSection&) const = default;
};

// The cache file's text, and back. ParseCache is false, with `sections` empty, on anything
// that is not such a text, whole.
std::string CacheText(const std::vector<CacheSection>& sections);
bool ParseCache(std::string_view text, std::vector<CacheSection>& sections);

// The cache of one search's registry entry, loaded from `file` and written back when what
// the search learnt differs from what the file said.
class PrefixCache {
public:
    // Reads the cache when the user's own folder holds it and no one else may write either
    // (platform::CheckOwnFile); any other is taken as no cache, and not written through.
    PrefixCache(std::string file, std::string key, std::string value);

    // Why a cache file that is there was not believed; empty when it was, or is missing.
    const std::string& Distrusted() const { return m_distrusted; }

    // The answer for the file at `systemReg` when it still bears `stamp`.
    // The search reached the file, whether an answer was kept or not.
    const CachedAnswer* Find(const std::string& systemReg, const platform::FileStamp& stamp);
    // Keeps an answer found by reading; a file that is not settled is not kept.
    void Keep(const std::string& systemReg, const CachedAnswer& answer);
    // Drops the answers about files this search did not reach (after a full search).
    void DropUnreached();
    // Writes the cache when it changed, making its folder (private to the user); a cache
    // that cannot be written is left as it is.
    void Save();

private:
    std::string m_file;
    std::vector<CacheSection> m_sections;
    std::size_t m_mine = 0;                           // the section of this search's entry
    std::unordered_set<const std::string*> m_reached; // the answers' paths the search reached
    bool m_changed = false;
    std::string m_distrusted;
};

} // namespace wine_prefixes

// Input: the bytes of a Steam libraryfolders.vdf, read also as a Steam game's manifest, as a
// Lutris game configuration and as the prefix search's cache file.
#include "fuzz_input.h"
#include "wine_prefixes/launcher_files.h"
#include "wine_prefixes/prefix_cache.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = qmfuzz::AsText(data, size);
    for (const std::string& folder : wine_prefixes::SteamLibraryFolders(input)) {
        // A listed folder is a path of the file's own text, never an empty one, and never
        // one a NUL would cut short.
        if (folder.empty() || folder.size() > input.size() ||
            folder.find('\0') != std::string::npos) {
            std::abort();
        }
    }
    // A game's name is a string of the file's own text with no control character in it.
    const std::string name = wine_prefixes::SteamAppName(input);
    if (name.size() > input.size() || std::any_of(name.begin(), name.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        })) {
        std::abort();
    }
    if (wine_prefixes::LutrisGamePrefix(input).size() > input.size()) {
        std::abort();
    }
    // A cache is taken whole or not at all, and what is taken is written back the same.
    std::vector<wine_prefixes::CacheSection> sections;
    if (wine_prefixes::ParseCache(input, sections)) {
        std::vector<wine_prefixes::CacheSection> again;
        if (!wine_prefixes::ParseCache(wine_prefixes::CacheText(sections), again) ||
            again != sections) {
            std::abort();
        }
    } else if (!sections.empty()) {
        std::abort();
    }
    return 0;
}

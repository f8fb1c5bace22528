// Input: the bytes of a Steam libraryfolders.vdf, read also as a Lutris game configuration,
// as Bottles' bottle.yml, placeholder.yml and data.yml, and as the prefix search's cache file.
#include "fuzz_input.h"
#include "wine_prefixes/bottles_files.h"
#include "wine_prefixes/launcher_files.h"
#include "wine_prefixes/prefix_cache.h"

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
    // What the YAML files name comes from their own text (an alias repeats a scalar, never
    // makes it longer), and holds no NUL; a name is one to show.
    for (const std::string& named :
         {wine_prefixes::LutrisGamePrefix(input), wine_prefixes::PlaceholderBottlePath(input),
          wine_prefixes::CustomBottlesPath(input)}) {
        if (named.size() > input.size() || named.find('\0') != std::string::npos) {
            std::abort();
        }
    }
    const std::string name = wine_prefixes::BottleName(input);
    if (!name.empty() && !wine_prefixes::ShownAsTitle(name)) {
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

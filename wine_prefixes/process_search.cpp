#include "wine_prefixes/process_search.h"

#include "platform/files/wine_paths.h"

#include <cstdlib>
#include <optional>
#include <utility>

namespace wine_prefixes {

PrefixSearch ThisProcessPrefixSearch(std::string registryKey, std::string registryValue) {
    auto variable = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') {
            return std::nullopt;
        }
        return std::string(value);
    };
    PrefixSearch search;
    search.home = platform::HomeFolder();
    search.winePrefix = variable("WINEPREFIX");
    search.dataHome = variable("XDG_DATA_HOME");
    search.configHome = variable("XDG_CONFIG_HOME");
    search.cacheHome = variable("XDG_CACHE_HOME");
    search.registryKey = std::move(registryKey);
    search.registryValue = std::move(registryValue);
    return search;
}

} // namespace wine_prefixes

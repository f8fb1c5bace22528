// Environment variables set for the life of an object, and restored after it.
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace qmtest {

// Sets the variables (nullopt: unsets them) for the life of the object.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const std::map<std::string, std::optional<std::string>>& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            m_saved[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
            Set(name, value);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : m_saved) {
            Set(name, value);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
    std::map<std::string, std::optional<std::string>> m_saved;
};

// A player's variables with the home folder `home`: no XDG folders (the search keeps what it
// found under the home), and WINEPREFIX naming `winePrefix` (nullopt: unset).
inline std::map<std::string, std::optional<std::string>>
HomeEnvironment(const std::string& home, const std::optional<std::string>& winePrefix) {
    return {{"HOME", home},
            {"XDG_CACHE_HOME", std::nullopt},
            {"XDG_CONFIG_HOME", std::nullopt},
            {"XDG_DATA_HOME", std::nullopt},
            {"WINEPREFIX", winePrefix}};
}

} // namespace qmtest

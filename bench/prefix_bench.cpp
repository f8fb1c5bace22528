// The prefix search over a made-up home whose Steam has N Proton prefixes (prefix_home.h).
// Warm, the search's cache from the last run is there, and the search is held against the
// least a warm search must do: one look (a stat) at each prefix's system.reg. Cold, it is
// not, and the search with the start's two lookups of the game's folder is held against one
// read of every file and one pass over its bytes.
#include "bench_pairs.h"
#include "platform/files/wine_paths.h"
#include "platform/win32.h"
#include "prefix_home.h"
#include "tests/platform/seam/test_seam.h"
#include "wine_prefixes/prefix_discovery.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using qmbench::HomeWith;
using qmbench::PrefixHome;

// The search, then the start's two lookups of the game's folder (the scripts and the game's
// settings), as the settings do.
bool SearchAndLookUp(const wine_prefixes::PrefixSearch& search) {
    platform::test::ForgetKeptKeys(); // a new process knows nothing of the last start
    const auto found = wine_prefixes::SearchGamePrefixes(search).found;
    if (found.size() != 1) {
        return false;
    }
    const platform::WinePrefixInUse inUse(found[0].path);
    for (int lookup = 0; lookup < 2; ++lookup) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, qmbench::kGameKey, 0,
                          KEY_QUERY_VALUE | KEY_WOW64_32KEY, &key) != ERROR_SUCCESS) {
            return false;
        }
        BYTE data[256];
        DWORD size = sizeof data;
        LONG status = RegQueryValueExA(key, qmbench::kGameValue, nullptr, nullptr, data, &size);
        RegCloseKey(key);
        if (status != ERROR_SUCCESS) {
            return false;
        }
    }
    return true;
}

template <int N> void WarmSearch(benchmark::State& state) {
    const PrefixHome& home = HomeWith(N);
    const wine_prefixes::PrefixSearch search = home.search(false);
    wine_prefixes::SearchGamePrefixes(search); // the cache of an earlier start
    for (auto _ : state) {
        platform::test::ForgetKeptKeys();
        if (wine_prefixes::SearchGamePrefixes(search).found.size() != 1) {
            state.SkipWithError("the game was not found once");
        }
    }
}

// One stat of each prefix's system.reg.
template <int N> void LookAtEveryFile(benchmark::State& state) {
    const PrefixHome& home = HomeWith(N);
    for (auto _ : state) {
        for (const std::string& path : home.registryFiles) {
            struct stat st {};
            if (::stat(path.c_str(), &st) != 0) {
                std::abort();
            }
            benchmark::DoNotOptimize(st.st_mtim);
        }
    }
}

template <int N> void ColdStart(benchmark::State& state) {
    const PrefixHome& home = HomeWith(N);
    const wine_prefixes::PrefixSearch search = home.search(false);
    for (auto _ : state) {
        ::unlink(home.cacheFile().c_str());
        if (!SearchAndLookUp(search)) {
            state.SkipWithError("the game was not found once");
        }
    }
}

// One read of every registry file and one pass over its bytes.
template <int N> void ReadEveryFile(benchmark::State& state) {
    const PrefixHome& home = HomeWith(N);
    for (auto _ : state) {
        for (const std::string& path : home.registryFiles) {
            int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat st {};
            if (fd < 0 || ::fstat(fd, &st) != 0) {
                std::abort();
            }
            std::string file(static_cast<std::size_t>(st.st_size), '\0');
            if (::read(fd, file.data(), file.size()) != static_cast<ssize_t>(file.size())) {
                std::abort();
            }
            ::close(fd);
            benchmark::DoNotOptimize(std::memchr(file.data(), '\x01', file.size()));
        }
    }
}

const bool registeredWarm = qmbench::RegisterPair(
    {"prefix search, 1000 prefixes, warm", 1.5, &WarmSearch<1000>, &LookAtEveryFile<1000>});
const bool registeredCold = qmbench::RegisterPair(
    {"prefix search, 300 prefixes, cold", 1.5, &ColdStart<300>, &ReadEveryFile<300>});

} // namespace

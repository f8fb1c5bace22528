// The start's prefix search over a made-up home whose Steam has N Proton prefixes, each with
// a system.reg the size of the one wineboot makes (thousands of keys, ~1.7 MB), one of them
// holding the game; against the same start with WINEPREFIX naming the game's prefix. A start
// is the search, then the program's two lookups of the game's folder. Warm: the search's
// cache from the last run is there. Cold: it is not, against one read of every file.
#include "bench_pairs.h"
#include "platform/prefix_discovery.h"
#include "platform/system_reg_text.h"
#include "platform/test_seam.h"
#include "platform/win32.h"
#include "platform/wine_paths.h"
#include "tests/support/temp_dir.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kGameKey = "Software\\Taldren\\Starfleet Command Orion Pirates";
constexpr const char* kGameValue = "Directory";
constexpr std::size_t kRegistryBytes = std::size_t{1700} << 10;
// The game's prefix among the others: not the first a search reaches.
constexpr int kGameApp = 1000 + 37;
// Files this old are settled: what is learnt of them may be kept.
constexpr time_t kLongAgo = 1700000000;

// Keys as a fresh 64-bit prefix holds them: classes, interfaces, services, fonts, with
// string, number and long binary values.
std::string RegistryBody() {
    std::string body;
    char guid[64];
    for (int key = 0; body.size() < kRegistryBytes; ++key) {
        std::snprintf(guid, sizeof guid, "{%08X-%04X-11D0-8B2A-%012X}", key * 2654435761u,
                      key & 0xFFFF, key * 97);
        const char* branch = key % 3 == 0   ? "Software\\Classes\\CLSID\\"
                             : key % 3 == 1 ? "Software\\Classes\\Wow6432Node\\Interface\\"
                                            : "System\\CurrentControlSet\\Services\\Svc";
        body += "\n[";
        body += platform::RegEscaped(std::string(branch) + guid + "\\InprocServer32");
        body += "] 1734307200\n#time=1db4f3e2a1b2c3d\n@=";
        body += platform::RegQuoted("C:\\windows\\system32\\module" + std::to_string(key) + ".dll");
        body += "\n\"ThreadingModel\"=\"Both\"\n\"Flags\"=dword:0000000" +
                std::to_string(key % 10) + "\n";
        if (key % 4 == 0) {
            body += "\"Data\"=hex:";
            for (int byte = 0; byte < 96; ++byte) {
                char hex[4];
                std::snprintf(hex, sizeof hex, "%02x,", (key + byte) & 0xFF);
                body += hex;
                if (byte % 24 == 23) {
                    body += "\\\n  ";
                }
            }
            body += "00\n";
        }
    }
    return body;
}

void Write(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                         &std::fclose);
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        std::abort();
    }
    file.reset();
    const timespec times[2] = {{kLongAgo, 0}, {kLongAgo, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// A home with `count` Proton prefixes, laid out once per process.
struct Home {
    explicit Home(int count) : home((dir.path() / "home").string()) {
        const std::string plain = platform::SystemRegText(true, RegistryBody());
        std::string game = plain;
        game += "\n[";
        game += platform::RegEscaped(platform::Wow64Key(kGameKey));
        game += "] 1734307200\n";
        game += platform::RegQuoted(kGameValue) + "=" + platform::RegQuoted("C:\\Games\\OP") + "\n";
        const std::string compatdata = home + "/.local/share/Steam/steamapps/compatdata/";
        for (int app = 1000; app < 1000 + count; ++app) {
            const std::string prefix = compatdata + std::to_string(app) + "/pfx";
            fs::create_directories(prefix + "/drive_c");
            Write(prefix + "/system.reg", app == kGameApp ? game : plain);
            files.push_back(prefix + "/system.reg");
        }
        gamePrefix = compatdata + std::to_string(kGameApp) + "/pfx";
    }

    platform::PrefixSearch search(bool winePrefix) const {
        platform::PrefixSearch s;
        s.home = home;
        s.cacheHome = (dir.path() / "cache").string();
        if (winePrefix) {
            s.winePrefix = gamePrefix;
        }
        s.registryKey = kGameKey;
        s.registryValue = kGameValue;
        return s;
    }

    std::string cacheFile() const { return platform::PrefixCacheFile(search(false)); }

    qmtest::TempDir dir;
    std::string home;
    std::string gamePrefix;
    std::vector<std::string> files;
};

const Home& HomeWith(int count) {
    static std::map<int, std::unique_ptr<Home>> homes;
    auto& home = homes[count];
    if (!home) {
        home = std::make_unique<Home>(count);
    }
    return *home;
}

// The program's start: the search, then its two lookups of the game's folder (the scripts
// and the game's settings), as the settings do.
bool Start(const platform::PrefixSearch& search) {
    platform::test::ForgetKeptKeys(); // a new process knows nothing of the last start
    const auto found = platform::SearchGamePrefixes(search).found;
    if (found.size() != 1) {
        return false;
    }
    platform::UseWinePrefix(found[0].path);
    for (int lookup = 0; lookup < 2; ++lookup) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kGameKey, 0, KEY_QUERY_VALUE | KEY_WOW64_32KEY,
                          &key) != ERROR_SUCCESS) {
            return false;
        }
        BYTE data[256];
        DWORD size = sizeof data;
        LONG status = RegQueryValueExA(key, kGameValue, nullptr, nullptr, data, &size);
        RegCloseKey(key);
        if (status != ERROR_SUCCESS) {
            return false;
        }
    }
    platform::UseWinePrefix("");
    return true;
}

template <int N, bool WinePrefix> void WarmStart(benchmark::State& state) {
    const Home& home = HomeWith(N);
    const platform::PrefixSearch search = home.search(WinePrefix);
    Start(search); // the cache of an earlier start
    for (auto _ : state) {
        if (!Start(search)) {
            state.SkipWithError("the game was not found once");
        }
    }
}

template <int N> void ColdStart(benchmark::State& state) {
    const Home& home = HomeWith(N);
    const platform::PrefixSearch search = home.search(false);
    for (auto _ : state) {
        ::unlink(home.cacheFile().c_str());
        if (!Start(search)) {
            state.SkipWithError("the game was not found once");
        }
    }
}

// One read of every registry file and one pass over its bytes.
template <int N> void ReadEveryFile(benchmark::State& state) {
    const Home& home = HomeWith(N);
    std::string bytes;
    for (auto _ : state) {
        for (const std::string& path : home.files) {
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

const bool registered300 = qmbench::RegisterPair(
    {"prefix search, 300 prefixes, warm", 1.3, &WarmStart<300, false>, &WarmStart<300, true>});
const bool registered1000 = qmbench::RegisterPair(
    {"prefix search, 1000 prefixes, warm", 1.5, &WarmStart<1000, false>, &WarmStart<1000, true>});
const bool registeredCold = qmbench::RegisterPair(
    {"prefix search, 300 prefixes, cold", 1.5, &ColdStart<300>, &ReadEveryFile<300>});

} // namespace

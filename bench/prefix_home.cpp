/*
 * Writes a synthetic Steam home to disk and describes searches over it. One registry text is
 * generated and reused for every prefix, with the game's key appended for a single one. Homes are
 * kept by prefix count, so benchmarks asking for the same count share the files and the cache
 * path.
 */
#include "prefix_home.h"

#include "platform/registry/system_reg_text.h"
#include "tests/support/shipped_scripts_ini.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <sys/stat.h>

namespace qmbench {
namespace {

namespace fs = std::filesystem;

// 1,740,800 bytes, a lower bound: the body stops growing after the key that reaches it.
constexpr std::size_t kRegistryBytes = std::size_t{1700} << 10;
// The game's prefix among the others: not the first a search reaches.
constexpr int kGameApp = 1000 + 37;
// Files this old are settled: what is learnt of them may be kept.
constexpr time_t kLongAgo = 1700000000;

constexpr const char* kSfcIni = "[UI]\r\nUIType=1\r\n";

// Keys as a fresh 64-bit prefix holds them: classes, interfaces, services, fonts, with
// string, number and long binary values.
std::string RegistryBody() {
    std::string body;
    char guid[64];
    for (int key = 0; body.size() < kRegistryBytes; ++key) {
        // The unsigned product wraps around, which scatters the first field of successive keys:
        // key 1 gives 9E3779B1. The text is the same on each run.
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
        // Every fourth key gets a long value of 97 bytes: 96 from the loop and the closing 00. The
        // backslash after each 24 bytes continues the value on the next line.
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
    // Closed before the times are set, since flushing buffered bytes afterwards would make the
    // file look newly modified.
    file.reset();
    const timespec times[2] = {{kLongAgo, 0}, {kLongAgo, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

} // namespace

// The count must be at least 38, as the game's prefix is number 1037 and numbering starts at 1000;
// with fewer, no system.reg would hold the game's key.
PrefixHome::PrefixHome(int count)
    : home((dir.path() / "home").string()), cacheHome((dir.path() / "cache").string()) {
    const std::string plain = platform::SystemRegText(true, RegistryBody());
    std::string game = plain;
    // The game's key goes at the very end, so a front-to-back scan passes over the whole generated
    // body before meeting it.
    game += "\n[";
    game += platform::RegEscaped(platform::Wow64Key(kGameKey));
    game += "] 1734307200\n";
    game += platform::RegQuoted(kGameValue) + "=" + platform::RegQuoted("C:\\Games\\OP") + "\n";
    const std::string compatdata = home + "/.local/share/Steam/steamapps/compatdata/";
    for (int app = 1000; app < 1000 + count; ++app) {
        const std::string prefix = compatdata + std::to_string(app) + "/pfx";
        fs::create_directories(prefix + "/drive_c");
        fs::create_directories(prefix + "/dosdevices");
        // The link is relative to dosdevices, so it leads to the drive_c beside that folder.
        fs::create_directory_symlink("../drive_c", prefix + "/dosdevices/c:");
        Write(prefix + "/system.reg", app == kGameApp ? game : plain);
        registryFiles.push_back(prefix + "/system.reg");
    }
    gamePrefix = compatdata + std::to_string(kGameApp) + "/pfx";
    // These paths must agree with the C:\Games\OP value registered above, seen through the c:
    // link.
    Write(gamePrefix + "/drive_c/Games/OP/Assets/Scripts/scripts.ini", qmtest::kScriptsIni);
    Write(gamePrefix + "/drive_c/Games/OP/sfc.ini", kSfcIni);
}

wine_prefixes::PrefixSearch PrefixHome::search(bool winePrefix) const {
    wine_prefixes::PrefixSearch s;
    s.home = home;
    s.cacheHome = cacheHome;
    if (winePrefix) {
        s.winePrefix = gamePrefix;
    }
    s.registryKey = kGameKey;
    s.registryValue = kGameValue;
    return s;
}

// The cache path is derived from the same search the benchmarks run, so removing this file makes
// their next search cold.
std::string PrefixHome::cacheFile() const {
    return wine_prefixes::PrefixCacheFile(search(false));
}

const PrefixHome& HomeWith(int count) {
    // Homes stay until the process ends, so returned references remain valid. A cache left by one
    // benchmark is still there for the next with the same count.
    static std::map<int, std::unique_ptr<PrefixHome>> homes;
    auto& home = homes[count];
    if (!home) {
        home = std::make_unique<PrefixHome>(count);
    }
    return *home;
}

} // namespace qmbench

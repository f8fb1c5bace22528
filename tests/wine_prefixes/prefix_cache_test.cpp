// The cache of what the prefix search learnt of each system.reg: when it is believed, when it
// is ignored and written anew, and what the search refuses to take from the files it reads.
#include "platform/files/wine_paths.h"
#include "platform/registry/system_reg.h"
#include "platform/win32.h"
#include "tests/platform/seam/test_seam.h"
#include "wine_prefixes/prefix_cache.h"
#include "wine_prefixes/prefix_discovery.h"
#include "wine_prefixes/remembered_prefix.h"

#include "tests/support/fake_home.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qmtest {
namespace {

namespace fs = std::filesystem;

// A time long past: files that old are settled, and their answers may be kept.
constexpr time_t kLongAgo = 1700000000;

void MakeOld(const std::string& path) {
    const timespec times[2] = {{kLongAgo, 0}, {kLongAgo, 500}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// A path as the cache file spells it: bytes up to the space and '%' as %XX.
std::string CacheSpelling(const std::string& text) {
    std::string out = ":";
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || c == '%' || byte == 0x7f) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02x", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

// The stamp of the file as a cache line spells it, with `change` applied to it first.
std::string StampFields(const std::string& path, const std::function<void(struct stat&)>& change) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    change(st);
    return std::to_string(st.st_dev) + " " + std::to_string(st.st_ino) + " " +
           std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + " " +
           std::to_string(st.st_mtim.tv_nsec) + " " + std::to_string(st.st_ctim.tv_sec) + " " +
           std::to_string(st.st_ctim.tv_nsec);
}

// A cache whose only answer says the file holds the game in C:\FromCache.
std::string CacheClaiming(const std::string& systemReg,
                          const std::function<void(struct stat&)>& change) {
    return "quellmark prefix cache 1\n"
           "key :Software\\Taldren\\Starfleet%20Command%20Orion%20Pirates :Directory\n"
           "reg " +
           CacheSpelling(systemReg) + " " + StampFields(systemReg, change) + " :C:\\FromCache\n";
}

struct CacheCase {
    const char* name;
    // Lays out the cache (the home's .cache/quellmark/wine-prefixes.cache) for this file.
    std::function<void(FakeHome&, const std::string& systemReg)> lay;
    const char* gameFolder; // what the search says the prefix holds
    bool rewritten;         // the cache is a file afterwards, with the file's true answer
};

void Claim(FakeHome& h, const std::string& reg, const std::function<void(struct stat&)>& change) {
    h.write(".cache/quellmark/wine-prefixes.cache", CacheClaiming(reg, change));
}

class CacheDecision : public testing::TestWithParam<CacheCase> {};

TEST_P(CacheDecision, BelievesOnlyAnAnswerWhoseStampHolds) {
    FakeHome home;
    home.addPrefix(".wine");
    const std::string reg = home.at(".wine/system.reg");
    MakeOld(reg);
    GetParam().lay(home, reg);

    const auto found = wine_prefixes::FindGamePrefixes(home.search());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].gameFolder, GetParam().gameFolder);

    const std::string cache = home.at(".cache/quellmark/wine-prefixes.cache");
    if (GetParam().rewritten) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cache)));
        std::string text = ReadBytes(cache);
        EXPECT_NE(text.find("reg " + CacheSpelling(reg) + " " +
                            StampFields(reg, [](struct stat&) {}) + " :C:\\Games\\OP\n"),
                  std::string::npos)
            << text;
    }
    // The next search believes what this one wrote, or what it left.
    EXPECT_EQ(wine_prefixes::FindGamePrefixes(home.search()).at(0).gameFolder,
              GetParam().gameFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Caches, CacheDecision,
    testing::Values(
        CacheCase{"Fresh", [](FakeHome& h, const std::string& reg) { Claim(h, reg, [](auto&) {}); },
                  "C:\\FromCache", false},
        CacheCase{"Missing", [](FakeHome&, const std::string&) {}, "C:\\Games\\OP", true},
        CacheCase{"StaleDevice",
                  [](FakeHome& h, const std::string& reg) {
                      Claim(h, reg, [](struct stat& st) { ++st.st_dev; });
                  },
                  "C:\\Games\\OP", true},
        CacheCase{"StaleInode",
                  [](FakeHome& h, const std::string& reg) {
                      Claim(h, reg, [](struct stat& st) { ++st.st_ino; });
                  },
                  "C:\\Games\\OP", true},
        CacheCase{"StaleSize",
                  [](FakeHome& h, const std::string& reg) {
                      Claim(h, reg, [](struct stat& st) { ++st.st_size; });
                  },
                  "C:\\Games\\OP", true},
        CacheCase{"StaleModificationSeconds",
                  [](FakeHome& h, const std::string& reg) {
                      Claim(h, reg, [](struct stat& st) { ++st.st_mtim.tv_sec; });
                  },
                  "C:\\Games\\OP", true},
        CacheCase{"StaleModificationNanoseconds",
                  [](FakeHome& h, const std::string& reg) {
                      Claim(h, reg, [](struct stat& st) { ++st.st_mtim.tv_nsec; });
                  },
                  "C:\\Games\\OP", true},
        CacheCase{"StaleChangeTime",
                  [](FakeHome& h, const std::string& reg) {
                      Claim(h, reg, [](struct stat& st) { ++st.st_ctim.tv_nsec; });
                  },
                  "C:\\Games\\OP", true},
        CacheCase{"AnotherEntry",
                  [](FakeHome& h, const std::string& reg) {
                      std::string text = CacheClaiming(reg, [](auto&) {});
                      text.replace(text.find(":Directory"), 10, ":InstallPath");
                      h.write(".cache/quellmark/wine-prefixes.cache", text);
                  },
                  "C:\\Games\\OP", true},
        CacheCase{"Garbage",
                  [](FakeHome& h, const std::string&) {
                      h.write(".cache/quellmark/wine-prefixes.cache", "\x7f"
                                                                      "ELF\x02\x01 garbage");
                  },
                  "C:\\Games\\OP", true},
        CacheCase{"CutShort",
                  [](FakeHome& h, const std::string& reg) {
                      std::string text = CacheClaiming(reg, [](auto&) {});
                      text.pop_back();
                      h.write(".cache/quellmark/wine-prefixes.cache", text);
                  },
                  "C:\\Games\\OP", true},
        CacheCase{"BadNumber",
                  [](FakeHome& h, const std::string& reg) {
                      std::string text = CacheClaiming(reg, [](auto&) {});
                      text.replace(text.find(" :C:"), 0, "x");
                      h.write(".cache/quellmark/wine-prefixes.cache", text);
                  },
                  "C:\\Games\\OP", true},
        CacheCase{"Huge",
                  [](FakeHome& h, const std::string& reg) {
                      std::string text = CacheClaiming(reg, [](auto&) {});
                      std::string padding = "key :other :value\n";
                      while (text.size() <= (std::size_t{8} << 20)) {
                          text += padding;
                      }
                      h.write(".cache/quellmark/wine-prefixes.cache", text);
                  },
                  "C:\\Games\\OP", true},
        // A cache another account could have written is no cache: it could hide the game
        // or forge a prefix. Taken as none; written anew only into a folder of the user's.
        CacheCase{"AFileOthersMayWrite",
                  [](FakeHome& h, const std::string& reg) {
                      Claim(h, reg, [](auto&) {});
                      ::chmod(h.at(".cache/quellmark/wine-prefixes.cache").c_str(), 0666);
                  },
                  "C:\\Games\\OP", true},
        CacheCase{"AFolderOthersMayWrite",
                  [](FakeHome& h, const std::string& reg) {
                      Claim(h, reg, [](auto&) {});
                      ::chmod(h.at(".cache/quellmark").c_str(), 0777);
                  },
                  "C:\\Games\\OP", false},
        CacheCase{"AFolder",
                  [](FakeHome& h, const std::string&) {
                      fs::create_directories(h.at(".cache/quellmark/wine-prefixes.cache/inside"));
                  },
                  "C:\\Games\\OP", false},
        CacheCase{"AFifo",
                  [](FakeHome& h, const std::string&) {
                      fs::create_directories(h.at(".cache/quellmark"));
                      ASSERT_EQ(
                          ::mkfifo(h.at(".cache/quellmark/wine-prefixes.cache").c_str(), 0600), 0);
                  },
                  "C:\\Games\\OP", true},
        CacheCase{"ALinkToAClaim",
                  [](FakeHome& h, const std::string& reg) {
                      h.write("elsewhere.cache", CacheClaiming(reg, [](auto&) {}));
                      h.link(".cache/quellmark/wine-prefixes.cache", h.at("elsewhere.cache"));
                  },
                  "C:\\FromCache", false},
        CacheCase{"AnUnwritableFolder",
                  [](FakeHome& h, const std::string&) {
                      h.write(".cache/quellmark", "a file where the cache folder should be");
                  },
                  "C:\\Games\\OP", false}),
    CaseName<CacheCase>);

// A cache of another account's, in a folder of the user's, is not believed, the search
// says so among what it passed over, and the cache it writes is the user's own.
TEST(PrefixCacheTest, AnotherAccountsCacheIsNotBelievedAndSaidSo) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another account";
    }
    FakeHome home;
    home.addPrefix(".wine");
    const std::string reg = home.at(".wine/system.reg");
    MakeOld(reg);
    Claim(home, reg, [](auto&) {});
    const std::string cache = home.at(".cache/quellmark/wine-prefixes.cache");
    ASSERT_EQ(::chown(cache.c_str(), 65534, 65534), 0);

    const wine_prefixes::PrefixSearchResult result =
        wine_prefixes::SearchGamePrefixes(home.search());
    ASSERT_EQ(result.found.size(), 1u);
    EXPECT_EQ(result.found[0].gameFolder, "C:\\Games\\OP");
    ASSERT_EQ(result.passedOver.size(), 1u);
    EXPECT_EQ(result.passedOver[0].rfind(cache + ": not used", 0), 0u) << result.passedOver[0];
    struct stat st {};
    ASSERT_EQ(::stat(cache.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, ::geteuid()) << "written anew as the user's";
}

TEST(PrefixCacheTest, TheUnmakeableFolderAndTheFolderInTheWayAreLeftAlone) {
    FakeHome home;
    home.addPrefix(".wine");
    MakeOld(home.at(".wine/system.reg"));
    home.write(".cache/quellmark", "a file where the cache folder should be");
    fs::create_directories(home.at("other/quellmark/wine-prefixes.cache"));
    EXPECT_EQ(wine_prefixes::FindGamePrefixes(home.search()).size(), 1u);
    EXPECT_EQ(ReadBytes(home.at(".cache/quellmark")), "a file where the cache folder should be");

    wine_prefixes::PrefixSearch search = home.search();
    search.cacheHome = home.at("other");
    EXPECT_EQ(wine_prefixes::FindGamePrefixes(search).size(), 1u);
    EXPECT_TRUE(fs::is_directory(home.at("other/quellmark/wine-prefixes.cache")));
}

TEST(PrefixCacheTest, TheCacheFolderFollowsTheBaseDirectoryVariable) {
    FakeHome home;
    wine_prefixes::PrefixSearch search = home.search();
    EXPECT_EQ(wine_prefixes::PrefixCacheFile(search),
              home.at(".cache/quellmark/wine-prefixes.cache"));
    search.cacheHome = home.at("cache");
    EXPECT_EQ(wine_prefixes::PrefixCacheFile(search),
              home.at("cache/quellmark/wine-prefixes.cache"));
    search.cacheHome = "cache";
    EXPECT_EQ(wine_prefixes::PrefixCacheFile(search),
              home.at(".cache/quellmark/wine-prefixes.cache"));
    search.home = "home";
    EXPECT_EQ(wine_prefixes::PrefixCacheFile(search), "") << "no folder of this machine";
}

TEST(PrefixCacheTest, AFileWrittenJustNowIsNotKept) {
    FakeHome home;
    home.addPrefix(".wine");
    EXPECT_EQ(wine_prefixes::FindGamePrefixes(home.search()).size(), 1u);
    std::vector<wine_prefixes::CacheSection> sections;
    ASSERT_TRUE(wine_prefixes::ParseCache(
        ReadBytes(home.at(".cache/quellmark/wine-prefixes.cache")), sections));
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_TRUE(sections[0].answers.empty());
}

// Only a text that begins with the cache's own first line is a cache; nothing, or that line
// cut short, is none.
TEST(PrefixCacheTest, OnlyATextWithItsFirstLineIsACache) {
    std::vector<wine_prefixes::CacheSection> sections;
    EXPECT_TRUE(wine_prefixes::ParseCache("quellmark prefix cache 1\n", sections));
    for (const char* text : {"", "\n", "quellmark prefix cache 1", "quellmark prefix cache 2\n",
                             "key :a :b\nquellmark prefix cache 1\n"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(wine_prefixes::ParseCache(text, sections));
        EXPECT_TRUE(sections.empty());
    }
}

// A search that learns nothing new leaves the cache file as it was: not written again.
TEST(PrefixCacheTest, ASearchThatLearnsNothingNewWritesNothing) {
    FakeHome home;
    home.addPrefix(".wine");
    MakeOld(home.at(".wine/system.reg"));
    ASSERT_EQ(wine_prefixes::FindGamePrefixes(home.search()).size(), 1u);
    const std::string cache = home.at(".cache/quellmark/wine-prefixes.cache");
    struct stat before {};
    ASSERT_EQ(::stat(cache.c_str(), &before), 0);
    const std::string text = ReadBytes(cache);
    ASSERT_EQ(wine_prefixes::FindGamePrefixes(home.search()).size(), 1u);
    struct stat after {};
    ASSERT_EQ(::stat(cache.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "replaced";
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(ReadBytes(cache), text);
}

TEST(PrefixCacheTest, TheTextGoesBothWays) {
    const std::vector<wine_prefixes::CacheSection> sections = {
        {"Software\\A B",
         "Directory",
         {{"/home/a b/%x\n\ty/system.reg", {{1, 2, 3, 4, 5, 6, 7}, "C:\\Games\\A B"}},
          {"/p/system.reg", {{8, 9, 10, 11, 12, 13, 14}, std::nullopt}}}},
        {"", "", {{"/q/system.reg", {{0, 0, 0, 0, 0, 0, 0}, ""}}}}};
    const std::string text = wine_prefixes::CacheText(sections);
    EXPECT_EQ(text.find('\t'), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
    std::vector<wine_prefixes::CacheSection> back;
    ASSERT_TRUE(wine_prefixes::ParseCache(text, back));
    EXPECT_EQ(back, sections);
}

// The same answers make the same file, listed by path, however they were learnt.
TEST(PrefixCacheTest, TheTextListsTheAnswersByPath) {
    std::vector<std::string> paths;
    for (int i = 0; i < 50; ++i) {
        paths.push_back("/steam/compatdata/" + std::to_string(1000 + i * 37 % 50) + "/system.reg");
    }
    wine_prefixes::CacheSection forwards{"Software\\A", "Directory", {}};
    wine_prefixes::CacheSection backwards = forwards;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        forwards.answers.emplace(paths[i], wine_prefixes::CachedAnswer{{1, i, 3, 4, 5, 6, 7}, {}});
    }
    for (std::size_t i = paths.size(); i-- > 0;) {
        backwards.answers.emplace(paths[i], wine_prefixes::CachedAnswer{{1, i, 3, 4, 5, 6, 7}, {}});
    }
    const std::string text = wine_prefixes::CacheText({forwards});
    EXPECT_EQ(wine_prefixes::CacheText({backwards}), text);
    std::size_t last = 0;
    for (int id = 1000; id < 1050; ++id) {
        const std::size_t at = text.find("/compatdata/" + std::to_string(id) + "/");
        ASSERT_NE(at, std::string::npos) << id;
        EXPECT_GT(at, last) << id << " is listed after the path before it";
        last = at;
    }
}

// Ten prefixes whose system.reg is one file: it counts once.
TEST(PrefixSearchTest, EachRegistryFileCountsOnceHoweverReached) {
    FakeHome home;
    home.addPrefix(".local/share/bottles/bottles/A");
    for (char name = 'B'; name <= 'K'; ++name) {
        const std::string prefix = std::string(".local/share/bottles/bottles/") + name;
        fs::create_directories(home.at(prefix));
        fs::create_hard_link(home.at(".local/share/bottles/bottles/A/system.reg"),
                             home.at(prefix + "/system.reg"));
    }
    home.link(".local/share/bottles/bottles/L", home.at(".local/share/bottles/bottles/A"));
    const auto found = wine_prefixes::FindGamePrefixes(home.search());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].origin, "Bottles, A");
}

TEST(PrefixSearchTest, ARegistryLargerThanAnyIsPassedOverAndSaidSo) {
    FakeHome home;
    home.addPrefix(".wine");
    home.addPrefix(".PlayOnLinux/wineprefix/OP");
    const std::string big = home.at(".wine/system.reg");
    ASSERT_EQ(::truncate(big.c_str(), (off_t{64} << 20) + 1), 0);
    const wine_prefixes::PrefixSearchResult result =
        wine_prefixes::SearchGamePrefixes(home.search());
    ASSERT_EQ(result.found.size(), 1u);
    EXPECT_EQ(result.found[0].origin, "PlayOnLinux, OP");
    EXPECT_EQ(result.passedOver,
              std::vector<std::string>{big + ": larger than any registry (64 MiB)"});
}

// A registry file of 64 MiB (67108864 bytes), the most one may hold, is read; one a byte
// larger is passed over by its size, without being read.
TEST(PrefixSearchTest, ARegistryOfTheLargestSizeIsReadAndOneByteLargerIsNot) {
    FakeHome home;
    home.addPrefix(".wine");
    home.addPrefix(".PlayOnLinux/wineprefix/OP");
    const std::string atTheLimit = home.at(".wine/system.reg");
    const std::string beyond = home.at(".PlayOnLinux/wineprefix/OP/system.reg");
    // Grown with NUL bytes after the game's key: a line the registry's reader skips.
    ASSERT_EQ(::truncate(atTheLimit.c_str(), off_t{67108864}), 0);
    ASSERT_EQ(::truncate(beyond.c_str(), off_t{67108865}), 0);
    const int readsBefore = platform::test::RegistryFileReads();
    const wine_prefixes::PrefixSearchResult result =
        wine_prefixes::SearchGamePrefixes(home.search());
    ASSERT_EQ(result.found.size(), 1u);
    EXPECT_EQ(result.found[0].path, home.at(".wine"));
    EXPECT_EQ(result.found[0].gameFolder, "C:\\Games\\OP");
    EXPECT_EQ(result.passedOver,
              std::vector<std::string>{beyond + ": larger than any registry (64 MiB)"});
    EXPECT_EQ(platform::test::RegistryFileReads() - readsBefore, 1)
        << "the file at the limit only: the larger one is not read at all";
}

TEST(PrefixSearchTest, WhatThePlayerNamedIsSaidWhenItHoldsNoGame) {
    FakeHome home;
    home.addPrefixWithoutGame("empty");
    fs::create_directories(home.at("odd"));
    ASSERT_EQ(::mkfifo(home.at("odd/system.reg").c_str(), 0600), 0);
    wine_prefixes::PrefixSearch search = home.search();
    search.winePrefix = home.at("empty");
    EXPECT_EQ(wine_prefixes::SearchGamePrefixes(search).passedOver,
              std::vector<std::string>{home.at("empty") + ": its registry does not hold the game"});
    search.winePrefix = home.at("odd");
    EXPECT_EQ(wine_prefixes::SearchGamePrefixes(search).passedOver,
              (std::vector<std::string>{home.at("odd/system.reg") + ": not a regular file",
                                        home.at("odd") + ": its registry does not hold the game"}));
}

// Runs in an empty working folder, and gives the old one back.
class InEmptyWorkingFolder {
public:
    InEmptyWorkingFolder() : m_old(fs::current_path()) { fs::current_path(m_dir.path()); }
    ~InEmptyWorkingFolder() { fs::current_path(m_old); }
    InEmptyWorkingFolder(const InEmptyWorkingFolder&) = delete;
    InEmptyWorkingFolder& operator=(const InEmptyWorkingFolder&) = delete;
    bool empty() const { return fs::is_empty(m_dir.path()); }

private:
    TempDir m_dir;
    fs::path m_old;
};

TEST(PrefixSearchTest, RelativePathsAreRefusedAndNothingIsMadeOutsideTheUsersFolders) {
    FakeHome home;
    home.addPrefix(".wine");
    home.write(".local/share/Steam/steamapps/libraryfolders.vdf",
               "\"libraryfolders\" { \"0\" { \"path\" \"lib\" } }");
    home.write(".config/lutris/games/op.yml", "game:\n  prefix: lutris-op\n");
    InEmptyWorkingFolder cwd;
    ASSERT_TRUE(cwd.empty());
    // What the relative paths would name, below the working folder.
    home.addPrefix((fs::current_path() / "lib/steamapps/compatdata/9/pfx").string());
    home.addPrefix((fs::current_path() / "lutris-op").string());
    home.addPrefix((fs::current_path() / "home/.wine").string());
    const auto laidOut = fs::current_path();
    auto paths = [&] {
        std::set<std::string> all;
        for (const auto& entry : fs::recursive_directory_iterator(laidOut)) {
            all.insert(entry.path().string());
        }
        return all;
    };
    const std::set<std::string> before = paths();

    wine_prefixes::PrefixSearch search = home.search();
    EXPECT_EQ(wine_prefixes::FindGamePrefixes(search).size(), 1u)
        << "the relative ones are ignored";

    search.home = "home";
    EXPECT_EQ(wine_prefixes::FindGamePrefixes(search).size(), 0u);
    const std::string file = wine_prefixes::RememberedPrefixFile(search);
    EXPECT_EQ(file, "");
    EXPECT_NE(wine_prefixes::RememberPrefix(file, "Starfleet Command Orion Pirates", "/p"), 0u);
    EXPECT_NE(wine_prefixes::RememberPrefix("rel/wine-prefixes.ini",
                                            "Starfleet Command Orion Pirates", "/p"),
              0u);
    EXPECT_EQ(paths(), before);
}

// The program's own files are this machine's paths: a backslash or a drive letter in them
// is a name, never a way into a prefix's drives.
TEST(PrefixSearchTest, TheRememberedChoiceIsNeverWrittenIntoAPrefix) {
    FakeHome home;
    home.addPrefix("pfx");
    const std::string file = home.at("c:\\config\\wine-prefixes.ini");
    {
        const platform::WinePrefixInUse inUse(home.at("pfx"));
        EXPECT_EQ(wine_prefixes::RememberPrefix(file, "Starfleet Command Orion Pirates", "/p"), 0u);
    }
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(wine_prefixes::RememberedPrefix(file, "Starfleet Command Orion Pirates"), "/p");
    EXPECT_FALSE(fs::exists(home.at("pfx/drive_c/config")));
}

// The key the search read is not read again for the registry functions while the file bears
// the same stamp; a file changed since is read again.
TEST(PrefixSearchTest, TheRegistryFunctionsReadAFileChangedSinceTheSearch) {
    FakeHome home;
    home.addPrefix(".wine");
    const std::string reg = home.at(".wine/system.reg");
    MakeOld(reg);
    ASSERT_EQ(wine_prefixes::FindGamePrefixes(home.search()).size(), 1u);
    std::string text = ReadBytes(reg);
    text.replace(text.find("C:\\\\Games\\\\OP"), 13, "D:\\\\Games\\\\X");
    WriteBytes(reg, text);
    MakeOld(reg); // the same size and times: only the time of change differs

    const platform::WinePrefixInUse inUse(home.at(".wine"));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE,
                            "Software\\Taldren\\Starfleet Command Orion Pirates", 0,
                            KEY_QUERY_VALUE, &key),
              ERROR_SUCCESS);
    char data[64] = {};
    DWORD size = sizeof data;
    EXPECT_EQ(
        RegQueryValueExA(key, "Directory", nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size),
        ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_STREQ(data, "D:\\Games\\X");
}

// The game's folder as the program looks it up at its start; empty when it fails.
std::string LookUpGameFolder() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Taldren\\Starfleet Command Orion Pirates", 0,
                      KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return {};
    }
    char data[64] = {};
    DWORD size = sizeof data - 1;
    LONG status =
        RegQueryValueExA(key, "Directory", nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? std::string(data) : std::string();
}

TEST(PrefixSearchTest, AStartReadsEachRegistryFileOnceAndAWarmOneOnlyTheGames) {
    FakeHome home;
    home.addPrefix(".wine", {.win64 = true});
    home.addPrefixWithoutGame(".local/share/bottles/bottles/Office");
    home.addPrefixWithoutGame(".PlayOnLinux/wineprefix/Other");
    for (const char* prefix :
         {".wine", ".local/share/bottles/bottles/Office", ".PlayOnLinux/wineprefix/Other"}) {
        MakeOld(home.at(prefix) + "/system.reg");
    }
    platform::test::ForgetKeptKeys();
    const int atFirst = platform::test::RegistryFileReads();
    const auto found = wine_prefixes::FindGamePrefixes(home.search());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(platform::test::RegistryFileReads() - atFirst, 3) << "each file once, both views";
    const platform::WinePrefixInUse inUse(found[0].path);
    EXPECT_EQ(LookUpGameFolder(), "C:\\Games\\OP");
    EXPECT_EQ(LookUpGameFolder(), "C:\\Games\\OP");
    EXPECT_EQ(platform::test::RegistryFileReads() - atFirst, 3) << "not again at the start";

    // The next start, in a process of its own: the cache answers the search.
    platform::test::ForgetKeptKeys();
    const int atSecond = platform::test::RegistryFileReads();
    EXPECT_EQ(wine_prefixes::FindGamePrefixes(home.search()), found);
    EXPECT_EQ(platform::test::RegistryFileReads() - atSecond, 0);
    EXPECT_EQ(LookUpGameFolder(), "C:\\Games\\OP");
    EXPECT_EQ(LookUpGameFolder(), "C:\\Games\\OP");
    EXPECT_EQ(platform::test::RegistryFileReads() - atSecond, 1) << "the game's file, once";
}

struct ScanCase {
    const char* name;
    std::string body;
    bool mayHold;
};

class FastPass : public testing::TestWithParam<ScanCase> {};

TEST_P(FastPass, RejectsOnlyAFileWithoutTheKeysLastName) {
    const std::string file = "WINE REGISTRY Version 2\n#arch=win64\n" + GetParam().body;
    EXPECT_EQ(platform::MayHoldKey(file, "Software\\Taldren\\Starfleet Command Orion Pirates"),
              GetParam().mayHold);
    std::vector<platform::RegValue> values;
    std::string foundPath;
    if (!GetParam().mayHold) {
        EXPECT_FALSE(platform::FindProgramKey(
            file, "Software\\Taldren\\Starfleet Command Orion Pirates", values, foundPath));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, FastPass,
    testing::Values(
        ScanCase{"Absent", "[Software\\\\Wine] 1\n\"Starfleet\"=\"Command\"\n", false},
        ScanCase{"Present",
                 "[Software\\\\Wow6432Node\\\\Taldren\\\\Starfleet Command Orion Pirates] 1\n",
                 true},
        ScanCase{"InAnotherCase", "[software\\\\taldren\\\\STARFLEET COMMAND ORION PIRATES] 1\n",
                 true},
        // Only the places of one byte of the name get a closer look: a name far in, one after
        // a near miss it overlaps, near misses alone, and a name that ends the file.
        ScanCase{"FarIn",
                 std::string(65536 - 62, 'x') +
                     "[Software\\\\Taldren\\\\sTaRfLeEt Command Orion Pirates]",
                 true},
        ScanCase{"AfterANearMiss", "Starfleet Command Orion Starfleet Command Orion PiratesX",
                 true},
        ScanCase{"NearMissesOnly",
                 "Starfleet Command Orion Pirate_ tarfleet Command Orion Pirates Starfleet", false},
        ScanCase{"AtTheEnd", std::string(70000, 'p') + "Starfleet Command Orion Pirates", true},
        ScanCase{"AllButTheLastByte", std::string(70000, 'p') + "Starfleet Command Orion Pirate",
                 false},
        ScanCase{"CutShort", "[Software\\\\Taldren\\\\Starfleet Command Orion Pirate", false},
        ScanCase{"Empty", "", false}),
    CaseName<ScanCase>);

} // namespace
} // namespace qmtest

// A game installation the player pointed at, read through the registry functions as the
// game's entry.
#include "registry_query.h"

#include "platform/files/wine_paths.h"
#include "platform/registry/game_folder_in_use.h"
#include "platform/win32.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wine_prefix.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qmtest::kGameKey;
using qmtest::Query;
using qmtest::QueryValue;
using namespace std::string_literals;

// A game folder the player pointed at stands for the game's entry while it is in use: its
// key named in any case, its one value as the installer would write it, no registry file
// read; every other key as the prefix holds it; and the prefix's own entry again afterwards.
TEST(GameFolderInUse, StandsForTheGamesEntryWhileItLives) {
    qmtest::WinePrefix prefix;
    prefix.setString(kGameKey, "Directory", "C:\\Games\\OP");
    prefix.setString("Software\\Other", "Path", "C:\\Other");
    {
        const platform::GameFolderInUse inUse(kGameKey, "Directory", "/home/ann/GOG Games/OP");
        const Query q =
            QueryValue("SOFTWARE\\taldren\\Starfleet Command Orion Pirates", "directory");
        ASSERT_EQ(q.open, ERROR_SUCCESS);
        ASSERT_EQ(q.query, ERROR_SUCCESS);
        EXPECT_EQ(q.type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(q.data, "/home/ann/GOG Games/OP"s + '\0');
        EXPECT_EQ(QueryValue(kGameKey, "Version").query, ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(QueryValue("Software\\Other", "Path").data, "C:\\Other"s + '\0');
        {
            const platform::GameFolderInUse inner(kGameKey, "Directory", "/elsewhere");
            EXPECT_EQ(QueryValue(kGameKey, "Directory").data, "/elsewhere"s + '\0');
        }
        EXPECT_EQ(QueryValue(kGameKey, "Directory").data, "/home/ann/GOG Games/OP"s + '\0');
    }
    EXPECT_EQ(QueryValue(kGameKey, "Directory").data, "C:\\Games\\OP"s + '\0');
}

// Without any registry file at all, the folder still stands for the entry.
TEST(GameFolderInUse, NeedsNoRegistryFile) {
    qmtest::TempDir empty;
    const platform::WinePrefixInUse noPrefix(empty.path().string());
    EXPECT_EQ(QueryValue(kGameKey, "Directory").open, ERROR_FILE_NOT_FOUND);
    const platform::GameFolderInUse inUse(kGameKey, "Directory", "/srv/games/op");
    EXPECT_EQ(QueryValue(kGameKey, "Directory").data, "/srv/games/op"s + '\0');
}

} // namespace

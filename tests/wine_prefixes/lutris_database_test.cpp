// Lutris's database read for its games' names: a pga.db each test makes with SQLite itself,
// read while Lutris might be writing it, and what is no database of Lutris's passed over.
#include "wine_prefixes/lutris_database.h"

#include "test_database.h"
#include "tests/platform/seam/test_seam.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace qmtest {
namespace {

namespace fs = std::filesystem;
using Names = std::unordered_map<std::string, std::string>;

// The games table as Lutris makes it, with the columns the names are read from and a few
// of the others beside them.
constexpr const char* kGamesTable =
    "CREATE TABLE games (id INTEGER PRIMARY KEY, name TEXT, slug TEXT, runner TEXT, "
    "directory TEXT, installed INTEGER, configpath TEXT);";

TEST(LutrisDatabaseTest, NamesEachGameByItsConfigurationFile) {
    TempDir dir;
    // A folder name that a URI must escape: "?" would start the query, "#" a fragment.
    const fs::path file = dir.path() / "Lutris ?#%\xc3\xa9" / "pga.db";
    {
        // The inner block ends the connection before the names are read, so this test is about the
        // rows alone and no open writer plays a part.
        TestDatabase db(file);
        db.run(kGamesTable);
        // Of the eight rows only two give a name. Rows 3 and 8 have no configuration file, row 4
        // has a line break in its name, row 5 holds a blob instead of text, and row 7 has an empty
        // name. Row 6 repeats the file of row 2, and the earlier name stays. Row 2 is marked as
        // not installed and still counts, so the installed column must not filter.
        db.run("INSERT INTO games (id, name, slug, runner, directory, installed, configpath) "
               "VALUES "
               "(1, 'Starfleet Command: Orion Pirates', 'starfleet-command-orion-pirates', "
               " 'wine', '/home/ann/Games/op', 1, 'starfleet-command-orion-pirates-1700000000'),"
               "(2, 'Empires at War', 'sfc2', 'wine', '/home/ann/Games/eaw', 0, 'sfc2-17'),"
               "(3, 'Never installed', 'nothing', 'wine', NULL, 0, NULL),"
               "(4, 'Two' || char(10) || 'lines', 'two-lines', 'wine', NULL, 1, 'two-lines'),"
               "(5, x'4f50', 'a-blob', 'wine', NULL, 1, 'a-blob'),"
               "(6, 'A later row for the same file', 'sfc2', 'wine', NULL, 1, 'sfc2-17'),"
               "(7, '', 'no-name', 'wine', NULL, 1, 'no-name'),"
               "(8, 'No file', 'no-file', 'wine', NULL, 1, '');");
    }
    EXPECT_EQ(
        wine_prefixes::LutrisGameNames(file.string()),
        (Names{{"starfleet-command-orion-pirates-1700000000", "Starfleet Command: Orion Pirates"},
               {"sfc2-17", "Empires at War"}}));
}

// The file's bytes and its time of modification, to the nanosecond.
std::string FileState(const fs::path& file) {
    // Zeroed first, so a failed stat gives a fixed time and not whatever was in memory.
    struct stat st {};
    ::stat(file.c_str(), &st);
    // The time is kept beside the bytes because a write that puts back the same content would show
    // only there.
    return std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + " " +
           ReadBytes(file);
}

std::vector<std::string> FolderListing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives its entries in no set order, so two listings of an unchanged
    // folder could differ without the sort.
    std::sort(names.begin(), names.end());
    return names;
}

// Plays Lutris in the middle of a write. One connection holds the exclusive lock throughout, a
// second proves that the lock works, and then the reader under test must get the committed row
// without waiting and without leaving a trace in the folder.
TEST(LutrisDatabaseTest, ReadsWhileAnotherConnectionHoldsTheWriteLockAndChangesNothing) {
    TempDir dir;
    const fs::path file = dir.path() / "pga.db";
    // Has to stay open until the end of the test, since closing the connection would release the
    // lock and undo the open transaction.
    TestDatabase lutris(file);
    lutris.run(kGamesTable);
    lutris.run("INSERT INTO games (name, slug, installed, configpath) "
               "VALUES ('Starfleet Command: Orion Pirates', 'op', 1, 'op-1700000000');");
    // Lutris in the middle of a write: the file locked for it, a row not yet committed.
    lutris.run("BEGIN EXCLUSIVE;");
    // This row must not turn up in the result: the reader passes by the lock, but may give only
    // what has been committed.
    lutris.run("INSERT INTO games (name, slug, installed, configpath) "
               "VALUES ('Not committed', 'later', 1, 'later-1700000001');");
    {
        TestDatabase reader(file);
        // An ASSERT, because without a lock that really shuts out an ordinary reader the rest of
        // the test would prove nothing.
        ASSERT_EQ(reader.run("SELECT count(*) FROM games;", true), SQLITE_BUSY)
            << "an ordinary reader has to wait for the lock";
    }
    // Taken after the writer's insert and the blocked reader, so any file that those two made is
    // already in both snapshots and only the call below can cause a difference.
    const std::string before = FileState(file);
    const std::vector<std::string> filesBefore = FolderListing(dir.path());

    EXPECT_EQ(wine_prefixes::LutrisGameNames(file.string()),
              (Names{{"op-1700000000", "Starfleet Command: Orion Pirates"}}));

    // Compared before the ROLLBACK, as ending the transaction may itself change the files in the
    // folder.
    EXPECT_EQ(FileState(file), before);
    EXPECT_EQ(FolderListing(dir.path()), filesBefore) << "no journal, WAL or lock file made";
    lutris.run("ROLLBACK;");
}

// The limit is 64 MiB: the file is grown to 67108864 + 1 bytes, one more than is allowed. The
// database in it stays valid, so only its size can be the reason for the empty result.
TEST(LutrisDatabaseTest, ALargerFileIsNotOpened) {
    TempDir dir;
    const fs::path file = dir.path() / "pga.db";
    {
        TestDatabase db(file);
        db.run(kGamesTable);
        db.run("INSERT INTO games (name, configpath) VALUES ('Orion Pirates', 'op');");
    }
    // Shows that the same file is readable at its normal size; without this, a faulty database
    // would make the later check pass for the wrong reason.
    ASSERT_EQ(wine_prefixes::LutrisGameNames(file.string()), (Names{{"op", "Orion Pirates"}}));
    // SQLite itself reads a database with bytes past its last page.
    fs::resize_file(file, (std::size_t{64} << 20) + 1);
    const int opens = platform::test::LauncherDatabaseOpens();
    EXPECT_EQ(wine_prefixes::LutrisGameNames(file.string()), Names{});
    // An unchanged count proves that the file was turned away before SQLite was asked, and not
    // opened and then given up.
    EXPECT_EQ(platform::test::LauncherDatabaseOpens(), opens);
}

// One thing that may lie where pga.db is expected, and how far the reader is to get with it.
struct NotADatabaseCase {
    const char* name;
    // A plain function pointer, which is enough because none of the lambdas below captures
    // anything; each gets the path and makes there what its case needs.
    void (*make)(const fs::path& file);
    bool opened; // whether SQLite is asked to open it at all
};

class NotLutrisDatabase : public testing::TestWithParam<NotADatabaseCase> {};

TEST_P(NotLutrisDatabase, GivesNoNames) {
    TempDir dir;
    const fs::path file = dir.path() / "pga.db";
    GetParam().make(file);
    const int opens = platform::test::LauncherDatabaseOpens();
    EXPECT_EQ(wine_prefixes::LutrisGameNames(file.string()), Names{});
    // The difference is checked and not the count itself, because earlier tests in the same
    // process may have opened databases too.
    EXPECT_EQ(platform::test::LauncherDatabaseOpens() - opens, GetParam().opened ? 1 : 0);
}

// The first three are turned away before SQLite sees them. For the FIFO this matters most, as
// opening one to read normally blocks until a writer comes. SQLite takes a file of no bytes as an
// empty database, so Empty is opened and fails only for want of a games table.
INSTANTIATE_TEST_SUITE_P(
    Files, NotLutrisDatabase,
    testing::Values(
        NotADatabaseCase{"Missing", [](const fs::path&) {}, false},
        NotADatabaseCase{"AFolder", [](const fs::path& f) { fs::create_directories(f); }, false},
        NotADatabaseCase{"AFifo", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }, false},
        NotADatabaseCase{"Empty", [](const fs::path& f) { WriteBytes(f, ""); }, true},
        NotADatabaseCase{"Garbage",
                         [](const fs::path& f) {
                             // The length of 16 is given so that the zero byte that ends SQLite's
                             // header string is kept. With 4080 more bytes the file is 4096 long
                             // and begins like a real database, so it is not the opening bytes
                             // that give it away.
                             WriteBytes(f, std::string("SQLite format 3\0", 16) +
                                               std::string(4080, '\x5a'));
                         },
                         true},
        NotADatabaseCase{"NoGamesTable",
                         [](const fs::path& f) {
                             // Goes out of scope at the end of the lambda, so the file is complete
                             // before the reader looks at it. The table has both of the right
                             // columns under the wrong name.
                             TestDatabase db(f);
                             db.run("CREATE TABLE runners (name TEXT, configpath TEXT);"
                                    "INSERT INTO runners VALUES ('wine', 'op');");
                         },
                         true},
        NotADatabaseCase{"NoConfigpathColumn",
                         [](const fs::path& f) {
                             TestDatabase db(f);
                             db.run("CREATE TABLE games (id INTEGER PRIMARY KEY, name TEXT, "
                                    "slug TEXT);"
                                    "INSERT INTO games (name, slug) VALUES ('Orion', 'op');");
                         },
                         true},
        // A row that would take far longer to make than any real query: the work is bounded.
        NotADatabaseCase{"AViewWhoseFirstRowNeverEnds",
                         [](const fs::path& f) {
                             // A view named games with both columns gets past any check of names.
                             // Its single row has to count a billion generated rows before its
                             // name is known, so a limit on the number of rows read would not
                             // help; the work within one row has to be limited.
                             TestDatabase db(f);
                             db.run("CREATE VIEW games AS SELECT 'op' AS configpath, "
                                    "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                    "FROM n LIMIT 1000000000) SELECT 'x' || count(*) FROM n) "
                                    "AS name;");
                         },
                         true}),
    CaseName<NotADatabaseCase>);

TEST(LutrisDatabaseTest, AtMostTheBoundOfGamesIsRead) {
    TempDir dir;
    const fs::path file = dir.path() / "pga.db";
    {
        TestDatabase db(file);
        // The view generates its 150000 rows when it is queried, in rising order from game-1,
        // which saves inserting them. Each has a configuration file of its own, so the size of the
        // map equals the number of rows read.
        db.run("CREATE VIEW games AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
               "FROM n LIMIT 150000) SELECT 'game-' || i AS configpath, 'Game ' || i AS name "
               "FROM n;");
    }
    const Names names = wine_prefixes::LutrisGameNames(file.string());
    // Reaching the limit stops the reading but does not discard it: the first 100000 games are
    // kept, so game-1 is there and game-100001, the first one past the limit, is not.
    EXPECT_EQ(names.size(), 100000u);
    EXPECT_EQ(names.count("game-1"), 1u);
    EXPECT_EQ(names.count("game-100001"), 0u);
}

TEST(LutrisDatabaseTest, TheUriKeepsEveryByteOfThePath) {
    const struct {
        const char* path;
        const char* uri;
    } cases[] = {
        {"/home/ann/.local/share/lutris/pga.db",
         "file:///home/ann/.local/share/lutris/pga.db?immutable=1&mode=ro"},
        {"/a b/100%?#x=1&y.db", "file:///a%20b/100%25%3F%23x%3D1%26y.db?immutable=1&mode=ro"},
        {"/caf\xc3\xa9/~_-.db", "file:///caf%C3%A9/~_-.db?immutable=1&mode=ro"},
        {"//server/pga.db", "file:////server/pga.db?immutable=1&mode=ro"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wine_prefixes::ReadOnlyImmutableUri(c.path), c.uri) << c.path;
    }
}

} // namespace
} // namespace qmtest

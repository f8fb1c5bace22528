#include "wine_prefixes/lutris_database.h"

#include "platform/seam/seam_state.h"
#include "wine_prefixes/launcher_files.h"

#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>

namespace wine_prefixes {

namespace seam = platform::seam;

namespace {

struct ConnectionCloser {
    void operator()(sqlite3* db) const { ::sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { ::sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// SQLite calls this every kStepsPerCall steps of the query's program; a query that has spent
// its budget is stopped. A garbage database can make "games" a view of any size.
constexpr int kStepsPerCall = 1000;
constexpr int kCallsAllowed = 20000;

int OutOfSteps(void* callsLeft) {
    int& left = *static_cast<int*>(callsLeft);
    return --left < 0 ? 1 : 0;
}

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// The text of a column, when it is text.
bool TextOf(sqlite3_stmt* statement, int column, std::string& text) {
    if (::sqlite3_column_type(statement, column) != SQLITE_TEXT) {
        return false;
    }
    const unsigned char* bytes = ::sqlite3_column_text(statement, column);
    const int size = ::sqlite3_column_bytes(statement, column);
    if (bytes == nullptr || size < 0) {
        return false;
    }
    text.assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    return true;
}

} // namespace

std::string ReadOnlyImmutableUri(std::string_view path) {
    constexpr char kHex[] = "0123456789ABCDEF";
    // An empty authority ("file://"), so that a path starting "//" is not read as a host.
    std::string uri = "file://";
    for (char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (Unreserved(byte) || c == '/') {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xf];
        }
    }
    return uri + "?immutable=1&mode=ro";
}

namespace {

// Runs `query` (two text columns) on the database at `path`, opened for reading only and
// immutable, its schema untrusted and its work bounded, and gives each row whose columns are
// both text to `take`. Nothing when the file is missing, not a regular file, too large, or
// no database SQLite can read that answers the query; a row that fails part way (a damaged
// page, the budget spent) ends the reading, the rows before it stand.
template <class Take> void ReadRows(const std::string& path, const std::string& query, Take take) {
    // SQLite would open a FIFO and wait on it; a NUL would name another file.
    struct stat st {};
    if (!path.starts_with('/') || path.find('\0') != std::string::npos ||
        ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::size_t>(st.st_size) > kMaxLutrisDatabaseBytes) {
        return;
    }
    seam::LauncherDatabaseOpened();
    sqlite3* opened = nullptr;
    const int result = ::sqlite3_open_v2(ReadOnlyImmutableUri(path).c_str(), &opened,
                                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // SQLite hands out a connection even when opening fails; it is closed all the same.
    const Connection db(opened);
    if (result != SQLITE_OK) {
        return;
    }
    // The database is another program's: its schema's views and triggers call no function
    // that could reach outside it.
    ::sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    ::sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    int callsLeft = kCallsAllowed;
    ::sqlite3_progress_handler(db.get(), kStepsPerCall, OutOfSteps, &callsLeft);

    sqlite3_stmt* prepared = nullptr;
    const int prepare = ::sqlite3_prepare_v2(db.get(), query.c_str(), -1, &prepared, nullptr);
    const Statement statement(prepared);
    // No such table, or no such column: no database of Lutris's.
    if (prepare != SQLITE_OK) {
        return;
    }
    std::string first;
    std::string second;
    while (::sqlite3_step(statement.get()) == SQLITE_ROW) {
        if (TextOf(statement.get(), 0, first) && TextOf(statement.get(), 1, second)) {
            take(first, second);
        }
    }
}

} // namespace

std::unordered_map<std::string, std::string> LutrisGameNames(const std::string& path) {
    std::unordered_map<std::string, std::string> names;
    ReadRows(path, "SELECT configpath, name FROM games LIMIT " + std::to_string(kMaxLutrisGames),
             [&](const std::string& configpath, const std::string& name) {
                 if (!configpath.empty() && ShownAsTitle(name)) {
                     names.try_emplace(configpath, name);
                 }
             });
    return names;
}

std::vector<std::pair<std::string, std::string>> LutrisGameDirectories(const std::string& path) {
    std::vector<std::pair<std::string, std::string>> games;
    ReadRows(path, "SELECT name, directory FROM games LIMIT " + std::to_string(kMaxLutrisGames),
             [&](const std::string& name, const std::string& directory) {
                 if (!directory.empty()) {
                     games.emplace_back(ShownAsTitle(name) ? name : std::string(), directory);
                 }
             });
    return games;
}

} // namespace wine_prefixes

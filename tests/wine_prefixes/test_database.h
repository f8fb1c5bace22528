// A SQLite database that a test makes and changes with SQL it spells out itself, as
// Lutris makes its pga.db: one read-write connection, closed when the object goes away.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;

namespace qmtest {

class TestDatabase {
public:
    // Opens the database at `file`, making it and its folders when missing.
    explicit TestDatabase(const std::filesystem::path& file);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // Runs the statements of `sql`; SQLite's result code (SQLITE_OK, 0, when they ran). A
    // failure is reported to the test unless `mayFail`.
    int run(const std::string& sql, bool mayFail = false);

private:
    sqlite3* m_db = nullptr;
};

} // namespace qmtest

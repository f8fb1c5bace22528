/*
 * Creates a SQLite file for a test and runs the test's own SQL on it. A failed open, or a failed
 * statement that was not allowed to fail, is recorded with ADD_FAILURE, which does not stop the
 * test.
 */
#include "test_database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace qmtest {

TestDatabase::TestDatabase(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    if (::sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                          nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot make " << file << ": " << ::sqlite3_errmsg(m_db);
    }
}

TestDatabase::~TestDatabase() {
    ::sqlite3_close_v2(m_db);
}

int TestDatabase::run(const std::string& sql, bool mayFail) {
    char* error = nullptr;
    const int result = ::sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error);
    if (result != SQLITE_OK && !mayFail) {
        // SQLite can fail without setting a message.
        ADD_FAILURE() << sql << ": " << (error != nullptr ? error : "failed");
    }
    ::sqlite3_free(error);
    return result;
}

} // namespace qmtest

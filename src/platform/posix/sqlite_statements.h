#pragma once
// The prepared statements of one SQLite database, each prepared once and kept for the run:
// the registry store runs the same few statements on every call, and preparing them again
// each time cost most of its work.
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace corvane {

class StatementCache {
public:
    StatementCache() = default;
    ~StatementCache() { Clear(); }
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // The statement of the SQL text, prepared on its first use; null when it cannot be.
    // busy tells whether a Statement uses it now.
    sqlite3_stmt* Take(sqlite3* db, const char* sql, bool*& busy);
    // Finalizes every statement: before the database is closed.
    void Clear();

private:
    struct Kept {
        sqlite3_stmt* statement = nullptr;
        bool busy = false;
    };
    std::map<std::string, Kept, std::less<>> kept_;
};

// One use of a statement: bound, stepped, then reset for its next use when it goes out of
// scope. A statement already in use is prepared anew for this use alone.
class Statement {
public:
    Statement(StatementCache& cache, sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ready() const { return statement_ != nullptr; }
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::string_view text);
    Statement& BindBlob(int index, std::string_view bytes);
    // Steps once: true while a row is there.
    bool Row() { return Ready() && sqlite3_step(statement_) == SQLITE_ROW; }
    bool Done() { return Ready() && sqlite3_step(statement_) == SQLITE_DONE; }
    std::int64_t Integer(int column) { return sqlite3_column_int64(statement_, column); }
    std::string Bytes(int column);

private:
    sqlite3_stmt* statement_ = nullptr;
    bool* busy_ = nullptr;  // null: a statement of this use alone
};

}  // namespace corvane

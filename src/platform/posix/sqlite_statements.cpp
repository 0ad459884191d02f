/*
 * Lends out prepared SQLite statements by their SQL text and takes them back when a use ends. A
 * Statement asks the cache first, and prepares one of its own when the cached one is busy. The
 * busy flag lives in the cache entry and the Statement points to it, so no Statement may outlive a
 * Clear.
 */
#include "platform/posix/sqlite_statements.h"

namespace corvane {

sqlite3_stmt* StatementCache::Take(sqlite3* db, const char* sql, bool*& busy) {
    busy = nullptr;
    if (db == nullptr) return nullptr;
    auto found = kept_.find(std::string_view(sql));
    if (found == kept_.end()) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
            SQLITE_OK) {
            sqlite3_finalize(statement);
            return nullptr;
        }
        // Map entries stay in place when others are added, so the flag's address handed out below
        // remains valid.
        found = kept_.emplace(sql, Kept{statement, false}).first;
    }
    if (found->second.busy) return nullptr;
    found->second.busy = true;
    busy = &found->second.busy;
    return found->second.statement;
}

void StatementCache::Clear() {
    for (auto& [sql, kept] : kept_)
        sqlite3_finalize(kept.statement);
    kept_.clear();
}

Statement::Statement(StatementCache& cache, sqlite3* db, const char* sql) {
    statement_ = cache.Take(db, sql, busy_);
    if (statement_ == nullptr && db != nullptr)
        sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
}

Statement::~Statement() {
    if (busy_ == nullptr) {
        sqlite3_finalize(statement_);
        return;
    }
    // Reset comes first, ending the run, then the bindings go, so the next use starts with every
    // parameter NULL.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    *busy_ = false;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT has SQLite copy the text, so the caller's may be gone before the step.
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::BindBlob(int index, std::string_view bytes) {
    sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()),
                      SQLITE_TRANSIENT);
    return *this;
}

std::string Statement::Bytes(int column) {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    // SQLite gives a null pointer for NULL and for an empty blob; both become an empty string.
    if (data == nullptr) return {};
    return std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

}  // namespace corvane

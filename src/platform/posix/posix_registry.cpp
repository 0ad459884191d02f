/*
 * Stores the registry tree in two SQLite tables: one row per key, pointing at its parent's id, and
 * one row per value, pointing at its key's id. An operation first makes sure the shared connection
 * is open, then begins a transaction, walks the key path down to an id and runs its own statement
 * on that id. Reads go through FindKey and treat a missing database like a missing key; WriteValue
 * goes through MakeKey, which adds the keys that are lacking. SQLite does not nest BEGIN, so the
 * helpers rely on the transaction their caller began.
 */
#include "platform/posix/posix_registry.h"

#include <sqlite3.h>

#include <string_view>

#include "platform/posix/config_directory.h"

namespace corvane {
namespace {

// NOCASE on the name columns makes the unique constraints ignore ASCII case too, so "Software" and
// "SOFTWARE" under one parent are the same key. SQLite numbers the key rows from 1, which leaves 0
// free as the parent of the top keys.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS keys (id INTEGER PRIMARY KEY, root INTEGER NOT NULL, "
    "parent INTEGER NOT NULL, name TEXT NOT NULL COLLATE NOCASE, UNIQUE (root, parent, name));"
    "CREATE TABLE IF NOT EXISTS vals (key INTEGER NOT NULL, name TEXT NOT NULL COLLATE NOCASE, "
    "type INTEGER NOT NULL, data BLOB NOT NULL, PRIMARY KEY (key, name));";

// The parts of a key path between its backslashes; empty parts are skipped.
std::vector<std::string_view> KeyParts(std::string_view key) {
    // The views point into the caller's text, which must outlive them. For \A\\B the ends found
    // are 0, 2, 3 and 5, and only "A" and "B" are kept.
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (pos <= key.size()) {
        std::size_t end = key.find('\\', pos);
        if (end == std::string_view::npos) end = key.size();
        if (end > pos) parts.push_back(key.substr(pos, end - pos));
        pos = end + 1;
    }
    return parts;
}

// A change takes the write lock at once, so that it never waits for it halfway; a read takes
// the shared lock at its first statement and keeps it to the end, so that the key lookups and
// the value read take the lock once and see one state of the database.
constexpr const char* kBeginChange = "BEGIN IMMEDIATE";
constexpr const char* kBeginRead = "BEGIN DEFERRED";

// A transaction that rolls back unless committed; a read ends by rolling back, having
// changed nothing.
class Transaction {
public:
    Transaction(StatementCache& statements, sqlite3* db, const char* begin)
        : statements_(statements), db_(db) {
        // When BEGIN fails, for example because another process holds the lock too long, open_
        // stays false and the destructor has nothing to roll back.
        open_ = Run(begin);
    }
    ~Transaction() {
        if (open_) Run("ROLLBACK");
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool Open() const { return open_; }
    bool Commit() {
        if (!open_) return false;
        open_ = false;
        return Run("COMMIT");
    }

private:
    bool Run(const char* sql) { return Statement(statements_, db_, sql).Done(); }

    StatementCache& statements_;
    sqlite3* db_;
    bool open_ = false;
};

}  // namespace

PosixRegistry::PosixRegistry(std::string path) : path_(std::move(path)) {}

PosixRegistry::~PosixRegistry() {
    // sqlite3_close refuses to close a connection that still has unfinalized statements, so the
    // cache is emptied first. A database that was never opened leaves db_ null, which
    // sqlite3_close accepts.
    statements_.Clear();
    sqlite3_close(db_);
}

bool PosixRegistry::Open(bool forWriting) {
    // The first successful open serves reads and writes alike. A read that finds no database file
    // fails and leaves db_ null, so a later write can still create it.
    if (db_ != nullptr) return true;
    const bool inConfigDirectory = path_.empty();
    if (inConfigDirectory && forWriting && !EnsureConfigDirectory()) return false;
    const std::string path = inConfigDirectory ? ConfigDirectory() + "/registry.db" : path_;
    const int flags = SQLITE_OPEN_READWRITE | (forWriting ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed.
        // Resetting db_ lets the next call try again.
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // A statement that meets another connection's lock retries for up to 5000 milliseconds before
    // it fails.
    sqlite3_busy_timeout(db_, 5000);
    // The setting belongs to the connection, not the file, so it is made at each open. The tables
    // must exist before the other methods prepare statements on them.
    if (!Execute("PRAGMA synchronous=FULL") || !Execute(kSchema)) {
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    return true;
}

bool PosixRegistry::Execute(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Goes down one level per part, each id found becoming the parent of the next lookup. If "A" under
// parent 0 has id 7, the path A\B next looks for "B" under parent 7. An empty path gives 0 without
// a query.
std::optional<std::int64_t> PosixRegistry::FindKey(RegistryRoot root, const std::string& key) {
    if (!Open(false)) return std::nullopt;
    std::int64_t id = 0;
    for (const std::string_view part : KeyParts(key)) {
        Statement find(statements_, db_,
                       "SELECT id FROM keys WHERE root = ? AND parent = ? AND name = ?");
        find.Bind(1, static_cast<std::int64_t>(root)).Bind(2, id).Bind(3, part);
        if (!find.Row()) return std::nullopt;
        id = find.Integer(0);
    }
    return id;
}

// Needs an open database and a change transaction from the caller, whose rollback also removes the
// keys made here if a later step fails.
std::optional<std::int64_t> PosixRegistry::MakeKey(RegistryRoot root, const std::string& key) {
    std::int64_t id = 0;
    for (const std::string_view part : KeyParts(key)) {
        Statement insert(statements_, db_,
                         "INSERT OR IGNORE INTO keys (root, parent, name) VALUES (?, ?, ?)");
        insert.Bind(1, static_cast<std::int64_t>(root)).Bind(2, id).Bind(3, part);
        if (!insert.Done()) return std::nullopt;
        // An ignored insert reports no id for the row that was already there, so the id is looked
        // up in both cases.
        Statement find(statements_, db_,
                       "SELECT id FROM keys WHERE root = ? AND parent = ? AND name = ?");
        find.Bind(1, static_cast<std::int64_t>(root)).Bind(2, id).Bind(3, part);
        if (!find.Row()) return std::nullopt;
        id = find.Integer(0);
    }
    return id;
}

bool PosixRegistry::KeyExists(RegistryRoot root, const std::string& key) {
    if (!Open(false)) return false;
    const Transaction reading(statements_, db_, kBeginRead);
    return FindKey(root, key).has_value();
}

// As on Windows NT, a key that still has subkeys is not deleted.
bool PosixRegistry::DeleteKey(RegistryRoot root, const std::string& key) {
    if (!Open(false)) return false;
    // The write lock is taken before the subkey check, so no other process can add a subkey
    // between the check and the deletion.
    Transaction transaction(statements_, db_, kBeginChange);
    const auto id = FindKey(root, key);
    // Id 0 means the path was empty: a root itself has no row and cannot be deleted.
    if (!transaction.Open() || !id || *id == 0) return false;
    Statement children(statements_, db_, "SELECT 1 FROM keys WHERE parent = ? LIMIT 1");
    children.Bind(1, *id);
    if (children.Row()) return false;
    // No foreign key ties values to their key, so they are deleted explicitly. SQLite may give a
    // deleted key's id to a new key, which would then inherit any values left behind.
    Statement values(statements_, db_, "DELETE FROM vals WHERE key = ?");
    Statement self(statements_, db_, "DELETE FROM keys WHERE id = ?");
    values.Bind(1, *id);
    self.Bind(1, *id);
    return values.Done() && self.Done() && transaction.Commit();
}

std::optional<std::uint32_t> PosixRegistry::ValueType(RegistryRoot root, const std::string& key,
                                                      const std::string& name) {
    if (!Open(false)) return std::nullopt;
    const Transaction reading(statements_, db_, kBeginRead);
    const auto id = FindKey(root, key);
    if (!id) return std::nullopt;
    Statement find(statements_, db_, "SELECT type FROM vals WHERE key = ? AND name = ?");
    find.Bind(1, *id).Bind(2, name);
    if (!find.Row()) return std::nullopt;
    return static_cast<std::uint32_t>(find.Integer(0));
}

std::optional<RegistryValue> PosixRegistry::ReadValue(RegistryRoot root, const std::string& key,
                                                      const std::string& name,
                                                      std::size_t bufferSize) {
    if (!Open(false)) return std::nullopt;
    const Transaction reading(statements_, db_, kBeginRead);
    const auto id = FindKey(root, key);
    if (!id) return std::nullopt;
    Statement find(statements_, db_, "SELECT type, data FROM vals WHERE key = ? AND name = ?");
    find.Bind(1, *id).Bind(2, name);
    if (!find.Row()) return std::nullopt;
    RegistryValue value{static_cast<std::uint32_t>(find.Integer(0)), find.Bytes(1)};
    // A value is returned whole or not at all: with a bufferSize of 4, 4 bytes are returned and 5
    // give no value.
    if (value.data.size() > bufferSize) return std::nullopt;
    return value;
}

bool PosixRegistry::WriteValue(RegistryRoot root, const std::string& key, const std::string& name,
                               const RegistryValue& value) {
    if (!Open(true)) return false;
    Transaction transaction(statements_, db_, kBeginChange);
    if (!transaction.Open()) return false;
    const auto id = MakeKey(root, key);
    if (!id) return false;
    // The upsert changes the existing row in place, so an overwritten value keeps its rowid, and
    // with it its place in ValueNames, as well as the spelling of its name.
    Statement write(
        statements_, db_,
        "INSERT INTO vals (key, name, type, data) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (key, name) DO UPDATE SET type = excluded.type, data = excluded.data");
    write.Bind(1, *id).Bind(2, name).Bind(3, static_cast<std::int64_t>(value.type));
    write.BindBlob(4, value.data);
    return write.Done() && transaction.Commit();
}

std::vector<std::string> PosixRegistry::SubkeyNames(RegistryRoot root, const std::string& key,
                                                    std::size_t bufferSize) {
    std::vector<std::string> names;
    if (!Open(false)) return names;
    const Transaction reading(statements_, db_, kBeginRead);
    const auto id = FindKey(root, key);
    if (!id) return names;
    Statement list(statements_, db_,
                   "SELECT name FROM keys WHERE root = ? AND parent = ? ORDER BY name");
    list.Bind(1, static_cast<std::int64_t>(root)).Bind(2, *id);
    while (list.Row()) {
        std::string name = list.Bytes(0);
        // One byte more than the name is required, as for a terminating zero: a bufferSize of 4
        // admits "abc" but not "abcd". The first name that does not fit ends the list, so shorter
        // names after it are left out too.
        if (name.size() + 1 > bufferSize) break;
        names.push_back(std::move(name));
    }
    return names;
}

std::vector<std::string> PosixRegistry::ValueNames(RegistryRoot root, const std::string& key,
                                                   std::size_t bufferSize) {
    std::vector<std::string> names;
    if (!Open(false)) return names;
    const Transaction reading(statements_, db_, kBeginRead);
    const auto id = FindKey(root, key);
    if (!id) return names;
    // The rowid order lists values in the order they were first written, not by name as
    // SubkeyNames does.
    Statement list(statements_, db_, "SELECT name FROM vals WHERE key = ? ORDER BY rowid");
    list.Bind(1, *id);
    while (list.Row()) {
        std::string name = list.Bytes(0);
        // The same limit as in SubkeyNames; a bufferSize of 0 gives an empty list.
        if (name.size() + 1 > bufferSize) break;
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace corvane

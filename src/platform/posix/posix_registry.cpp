/*
 * Stores keys and values as rows of two SQLite tables: a key points to its parent's id, a value to
 * its key's id. WriteValue turns a backslash path into an id with MakeKey, the other calls with
 * FindKey, and prepared statements then work on that id. The first call that can open the database
 * leaves the connection in db_ for the later ones. Changes to rows run inside a Transaction, so an
 * early return undoes them.
 */
#include "platform/posix/posix_registry.h"

#include <sqlite3.h>

#include <string_view>

#include "platform/posix/config_directory.h"

namespace corvane {
namespace {

// Ids that SQLite assigns here start at 1, which leaves 0 free as the parent of top-level keys.
// NOCASE on the name columns applies to the uniqueness rules and the lookups alike.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS keys (id INTEGER PRIMARY KEY, root INTEGER NOT NULL, "
    "parent INTEGER NOT NULL, name TEXT NOT NULL COLLATE NOCASE, UNIQUE (root, parent, name));"
    "CREATE TABLE IF NOT EXISTS vals (key INTEGER NOT NULL, name TEXT NOT NULL COLLATE NOCASE, "
    "type INTEGER NOT NULL, data BLOB NOT NULL, PRIMARY KEY (key, name));";

// One prepared statement, finalized when it goes out of scope.
class Statement {
public:
    // A null database or SQL that fails to prepare leaves statement_ null; Row and Done then
    // return false, so callers can bind without checking first.
    Statement(sqlite3* db, const char* sql) {
        if (db != nullptr) sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ready() const { return statement_ != nullptr; }
    Statement& Bind(int index, std::int64_t value) {
        sqlite3_bind_int64(statement_, index, value);
        return *this;
    }
    Statement& Bind(int index, std::string_view text) {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    Statement& BindBlob(int index, std::string_view bytes) {
        sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    // Steps once: true while a row is there.
    bool Row() { return Ready() && sqlite3_step(statement_) == SQLITE_ROW; }
    bool Done() { return Ready() && sqlite3_step(statement_) == SQLITE_DONE; }
    std::int64_t Integer(int column) { return sqlite3_column_int64(statement_, column); }
    std::string Bytes(int column) {
        // The pointer is null for a zero-length blob, which becomes an empty string. The byte
        // count is asked for afterwards, since fetching may convert the value.
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        return data == nullptr
                   ? std::string()
                   : std::string(
                         data, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// The parts of a key path between its backslashes; empty parts are skipped.
std::vector<std::string_view> KeyParts(std::string_view key) {
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    // For A\B, pos goes 0, 2, 4 and yields A and B; 4 is past the size of 3, so the loop ends. The
    // parts are views into the caller's text, which must outlive them.
    while (pos <= key.size()) {
        std::size_t end = key.find('\\', pos);
        if (end == std::string_view::npos) end = key.size();
        if (end > pos) parts.push_back(key.substr(pos, end - pos));
        pos = end + 1;
    }
    return parts;
}

// A transaction that rolls back unless committed.
class Transaction {
public:
    explicit Transaction(sqlite3* db) : db_(db) {
        // IMMEDIATE takes the write lock at the start, so no other connection can change the
        // tables between the lookups and the changes that rest on them.
        open_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Transaction() {
        if (open_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool Open() const { return open_; }
    bool Commit() {
        if (!open_) return false;
        open_ = false;
        return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* db_;
    bool open_ = false;
};

}  // namespace

PosixRegistry::PosixRegistry(std::string path) : path_(std::move(path)) {}

PosixRegistry::~PosixRegistry() {
    sqlite3_close(db_);
}

bool PosixRegistry::Open(bool forWriting) {
    if (db_ != nullptr) return true;
    const bool inConfigDirectory = path_.empty();
    if (inConfigDirectory && forWriting && !EnsureConfigDirectory()) return false;
    const std::string path = inConfigDirectory ? ConfigDirectory() + "/registry.db" : path_;
    // Without the create flag a missing file makes the open fail, so a lookup before the first
    // write finds nothing and leaves no file behind.
    const int flags = SQLITE_OPEN_READWRITE | (forWriting ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // SQLite can hand back a connection even when opening fails, so it is closed. The null db_
        // lets a later write try again and create the file.
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // Set first, so that the statements below also wait up to 5 seconds for another connection's
    // lock.
    sqlite3_busy_timeout(db_, 5000);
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

// Walks down from id 0, one part at a time: for A\B it finds A under parent 0, say as id 7, then B
// under parent 7. A path with no parts gives 0, the root itself, provided the database opens.
std::optional<std::int64_t> PosixRegistry::FindKey(RegistryRoot root, const std::string& key) {
    if (!Open(false)) return std::nullopt;
    std::int64_t id = 0;
    for (const std::string_view part : KeyParts(key)) {
        Statement find(db_, "SELECT id FROM keys WHERE root = ? AND parent = ? AND name = ?");
        find.Bind(1, static_cast<std::int64_t>(root)).Bind(2, id).Bind(3, part);
        if (!find.Row()) return std::nullopt;
        id = find.Integer(0);
    }
    return id;
}

// Needs db_ open and a transaction held by the caller, so that a failure halfway leaves no partial
// path.
std::optional<std::int64_t> PosixRegistry::MakeKey(RegistryRoot root, const std::string& key) {
    std::int64_t id = 0;
    for (const std::string_view part : KeyParts(key)) {
        Statement insert(db_, "INSERT OR IGNORE INTO keys (root, parent, name) VALUES (?, ?, ?)");
        insert.Bind(1, static_cast<std::int64_t>(root)).Bind(2, id).Bind(3, part);
        if (!insert.Done()) return std::nullopt;
        // An ignored insert sets no new last-insert id, so the id is looked up. A part that
        // differs from a stored one only in ASCII case finds that row and keeps its spelling.
        Statement find(db_, "SELECT id FROM keys WHERE root = ? AND parent = ? AND name = ?");
        find.Bind(1, static_cast<std::int64_t>(root)).Bind(2, id).Bind(3, part);
        if (!find.Row()) return std::nullopt;
        id = find.Integer(0);
    }
    return id;
}

bool PosixRegistry::KeyExists(RegistryRoot root, const std::string& key) {
    return FindKey(root, key).has_value();
}

// As on Windows NT, a key that still has subkeys is not deleted.
bool PosixRegistry::DeleteKey(RegistryRoot root, const std::string& key) {
    if (!Open(false)) return false;
    Transaction transaction(db_);
    const auto id = FindKey(root, key);
    if (!transaction.Open() || !id || *id == 0) return false;
    Statement children(db_, "SELECT 1 FROM keys WHERE parent = ? LIMIT 1");
    children.Bind(1, *id);
    if (children.Row()) return false;
    // Values must go with their key: SQLite may give the freed id to a later key, which would then
    // take over the leftovers.
    Statement values(db_, "DELETE FROM vals WHERE key = ?");
    Statement self(db_, "DELETE FROM keys WHERE id = ?");
    values.Bind(1, *id);
    self.Bind(1, *id);
    return values.Done() && self.Done() && transaction.Commit();
}

std::optional<std::uint32_t> PosixRegistry::ValueType(RegistryRoot root, const std::string& key,
                                                      const std::string& name) {
    const auto id = FindKey(root, key);
    if (!id) return std::nullopt;
    Statement find(db_, "SELECT type FROM vals WHERE key = ? AND name = ?");
    find.Bind(1, *id).Bind(2, name);
    if (!find.Row()) return std::nullopt;
    return static_cast<std::uint32_t>(find.Integer(0));
}

std::optional<RegistryValue> PosixRegistry::ReadValue(RegistryRoot root, const std::string& key,
                                                      const std::string& name,
                                                      std::size_t bufferSize) {
    const auto id = FindKey(root, key);
    if (!id) return std::nullopt;
    Statement find(db_, "SELECT type, data FROM vals WHERE key = ? AND name = ?");
    find.Bind(1, *id).Bind(2, name);
    if (!find.Row()) return std::nullopt;
    RegistryValue value{static_cast<std::uint32_t>(find.Integer(0)), find.Bytes(1)};
    // Data is not cut short: with a bufferSize of 10, 10 bytes are returned and 11 give no value,
    // just as a missing one does.
    if (value.data.size() > bufferSize) return std::nullopt;
    return value;
}

bool PosixRegistry::WriteValue(RegistryRoot root, const std::string& key, const std::string& name,
                               const RegistryValue& value) {
    if (!Open(true)) return false;
    Transaction transaction(db_);
    if (!transaction.Open()) return false;
    const auto id = MakeKey(root, key);
    if (!id) return false;
    // When the name is already there, only type and data are replaced; the row keeps its spelling
    // and its rowid, and so its place in ValueNames.
    Statement write(
        db_,
        "INSERT INTO vals (key, name, type, data) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (key, name) DO UPDATE SET type = excluded.type, data = excluded.data");
    write.Bind(1, *id).Bind(2, name).Bind(3, static_cast<std::int64_t>(value.type));
    // A std::string has no null data pointer, so empty data is bound as a zero-length blob and not
    // as NULL, which the column refuses.
    write.BindBlob(4, value.data);
    return write.Done() && transaction.Commit();
}

std::vector<std::string> PosixRegistry::SubkeyNames(RegistryRoot root, const std::string& key,
                                                    std::size_t bufferSize) {
    std::vector<std::string> names;
    const auto id = FindKey(root, key);
    if (!id) return names;
    Statement list(db_, "SELECT name FROM keys WHERE root = ? AND parent = ? ORDER BY name");
    list.Bind(1, static_cast<std::int64_t>(root)).Bind(2, *id);
    while (list.Row()) {
        std::string name = list.Bytes(0);
        // With a bufferSize of 256 a name of up to 255 bytes fits. The first one that does not
        // ends the list, leaving out those after it too.
        if (name.size() + 1 > bufferSize) break;
        names.push_back(std::move(name));
    }
    return names;
}

std::vector<std::string> PosixRegistry::ValueNames(RegistryRoot root, const std::string& key,
                                                   std::size_t bufferSize) {
    std::vector<std::string> names;
    const auto id = FindKey(root, key);
    if (!id) return names;
    Statement list(db_, "SELECT name FROM vals WHERE key = ? ORDER BY rowid");
    list.Bind(1, *id);
    while (list.Row()) {
        std::string name = list.Bytes(0);
        if (name.size() + 1 > bufferSize) break;
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace corvane

#pragma once
// The registry of the Linux runtime: a per-user SQLite database (registry.db in the
// runtime's configuration directory, made on the first write) with the five roots, key and
// value names compared without case (ASCII letters), and every write in a transaction, so
// that a crash leaves each change whole or not at all.
// zorer and zorerc on Linux wire it into their ports.
#include <string>

#include "platform/posix/sqlite_statements.h"
#include "platform/registry.h"

namespace corvane {

class PosixRegistry : public Registry {
public:
    // The database file; by default the one in the configuration directory.
    explicit PosixRegistry(std::string path = {});
    ~PosixRegistry() override;
    PosixRegistry(const PosixRegistry&) = delete;
    PosixRegistry& operator=(const PosixRegistry&) = delete;

    bool KeyExists(RegistryRoot root, const std::string& key) override;
    bool DeleteKey(RegistryRoot root, const std::string& key) override;
    std::optional<std::uint32_t> ValueType(RegistryRoot root, const std::string& key,
                                           const std::string& name) override;
    std::optional<RegistryValue> ReadValue(RegistryRoot root, const std::string& key,
                                           const std::string& name,
                                           std::size_t bufferSize) override;
    bool WriteValue(RegistryRoot root, const std::string& key, const std::string& name,
                    const RegistryValue& value) override;
    std::vector<std::string> SubkeyNames(RegistryRoot root, const std::string& key,
                                         std::size_t bufferSize) override;
    std::vector<std::string> ValueNames(RegistryRoot root, const std::string& key,
                                        std::size_t bufferSize) override;

private:
    // Opens the database; creates it only for writing.
    bool Open(bool forWriting);
    std::optional<std::int64_t> FindKey(RegistryRoot root, const std::string& key);
    std::optional<std::int64_t> MakeKey(RegistryRoot root, const std::string& key);
    bool Execute(const char* sql);

    std::string path_;  // empty: registry.db in the configuration directory
    sqlite3* db_ = nullptr;
    StatementCache statements_;  // finalized before db_ is closed
};

}  // namespace corvane

#pragma once
// The registry as scripts use it: keys below five predefined roots, values of a type code
// with their raw bytes, key and value names without case.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

enum class RegistryRoot { ClassesRoot, CurrentUser, Users, LocalMachine, DynData };

namespace registry_type {
inline constexpr std::uint32_t kString = 1;
inline constexpr std::uint32_t kBinary = 3;
inline constexpr std::uint32_t kNumber = 4;  // 32 bits, little-endian
}  // namespace registry_type

struct RegistryValue {
    std::uint32_t type = registry_type::kString;
    std::string data;  // the bytes as stored; a string with its terminating NUL
};

class Registry {
public:
    virtual ~Registry() = default;
    virtual bool KeyExists(RegistryRoot root, const std::string& key) = 0;
    virtual bool DeleteKey(RegistryRoot root, const std::string& key) = 0;
    // The type of a value, without its data; nothing when the key or value is missing.
    virtual std::optional<std::uint32_t> ValueType(RegistryRoot root, const std::string& key,
                                                   const std::string& name) = 0;
    // A value that fits into a buffer of the given size; nothing when it is missing or larger.
    virtual std::optional<RegistryValue> ReadValue(RegistryRoot root, const std::string& key,
                                                   const std::string& name,
                                                   std::size_t bufferSize) = 0;
    // Writes a value, creating the key and the keys above it when missing.
    virtual bool WriteValue(RegistryRoot root, const std::string& key, const std::string& name,
                            const RegistryValue& value) = 0;
    // The names of the subkeys or values of a key in enumeration order, up to the first name
    // that does not fit a buffer of the given size (with its terminating NUL).
    virtual std::vector<std::string> SubkeyNames(RegistryRoot root, const std::string& key,
                                                 std::size_t bufferSize) = 0;
    virtual std::vector<std::string> ValueNames(RegistryRoot root, const std::string& key,
                                                std::size_t bufferSize) = 0;
};

}  // namespace corvane

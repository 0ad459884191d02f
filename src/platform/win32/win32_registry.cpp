/*
 * Carries out registry queries, changes and listings, each on a key named by root and path. Apart
 * from DeleteKey, which works straight from the root, each operation opens the key through an
 * OpenKey of its own that closes it on return, so no handle lasts from one call to the next.
 * Failures come back as false, nullopt or a list that ends early, without the Windows error code.
 */
#include "platform/win32/win32_registry.h"

#include <windows.h>

namespace corvane {
namespace {

HKEY RootKey(RegistryRoot root) {
    switch (root) {
        case RegistryRoot::ClassesRoot:
            return HKEY_CLASSES_ROOT;
        case RegistryRoot::CurrentUser:
            return HKEY_CURRENT_USER;
        case RegistryRoot::Users:
            return HKEY_USERS;
        case RegistryRoot::LocalMachine:
            return HKEY_LOCAL_MACHINE;
        case RegistryRoot::DynData:
            return HKEY_DYN_DATA;
    }
    // Reached only by a value outside the enumeration's cases.
    return HKEY_CURRENT_USER;
}

// An open key, closed when it goes out of scope.
class OpenKey {
public:
    // With create, a missing key is made along with any missing keys above it, and an existing one
    // is simply opened. Without it, a missing key leaves Get() null, which callers must test
    // before use.
    OpenKey(RegistryRoot root, const std::string& key, bool create) {
        const LONG status =
            create ? RegCreateKeyExA(RootKey(root), key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                     nullptr, &key_, nullptr)
                   : RegOpenKeyExA(RootKey(root), key.c_str(), 0, KEY_ALL_ACCESS, &key_);
        if (status != ERROR_SUCCESS) key_ = nullptr;
    }
    ~OpenKey() {
        if (key_ != nullptr) RegCloseKey(key_);
    }
    // A copy would close the same handle a second time.
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    HKEY Get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

}  // namespace

bool Win32Registry::KeyExists(RegistryRoot root, const std::string& key) {
    return OpenKey(root, key, false).Get() != nullptr;
}

// On Windows NT and its successors a key that still has subkeys is not deleted, and the result is
// false.
bool Win32Registry::DeleteKey(RegistryRoot root, const std::string& key) {
    return RegDeleteKeyA(RootKey(root), key.c_str()) == ERROR_SUCCESS;
}

std::optional<std::uint32_t> Win32Registry::ValueType(RegistryRoot root, const std::string& key,
                                                      const std::string& name) {
    const OpenKey open(root, key, false);
    DWORD type = 0;
    // With null for both data and size, the query yields the type alone, so the value's length
    // does not matter.
    if (open.Get() == nullptr || RegQueryValueExA(open.Get(), name.c_str(), nullptr, &type, nullptr,
                                                  nullptr) != ERROR_SUCCESS)
        return std::nullopt;
    return type;
}

// bufferSize is the most the value's data may take; a longer value gives nullopt, not a shortened
// one.
std::optional<RegistryValue> Win32Registry::ReadValue(RegistryRoot root, const std::string& key,
                                                      const std::string& name,
                                                      std::size_t bufferSize) {
    const OpenKey open(root, key, false);
    if (open.Get() == nullptr) return std::nullopt;
    RegistryValue value;
    value.data.resize(bufferSize);
    DWORD type = 0;
    auto size = static_cast<DWORD>(bufferSize);
    if (RegQueryValueExA(open.Get(), name.c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(value.data.data()), &size) != ERROR_SUCCESS)
        return std::nullopt;
    value.type = type;
    // The query has replaced size with the bytes it stored: with a buffer of 256, a DWORD value
    // leaves 4, and the unused 252 are cut off.
    value.data.resize(size);
    return value;
}

// Creates the key if needed. The data is stored exactly as long as it is, with no terminating null
// added for text.
bool Win32Registry::WriteValue(RegistryRoot root, const std::string& key, const std::string& name,
                               const RegistryValue& value) {
    const OpenKey open(root, key, true);
    return open.Get() != nullptr &&
           RegSetValueExA(open.Get(), name.c_str(), 0, value.type,
                          reinterpret_cast<const BYTE*>(value.data.data()),
                          static_cast<DWORD>(value.data.size())) == ERROR_SUCCESS;
}

namespace {

// The names of a key's subkeys or values, read one at a time into a buffer of bufferSize
// bytes; a name that does not fit ends the list.
template <typename Enumerate>
std::vector<std::string> EnumerateNames(RegistryRoot root, const std::string& key,
                                        std::size_t bufferSize, Enumerate enumerate) {
    std::vector<std::string> names;
    const OpenKey open(root, key, false);
    if (open.Get() == nullptr || bufferSize == 0) return names;
    std::string buffer(bufferSize, '\0');
    for (DWORD index = 0;; ++index) {
        // Set anew each round, because the call overwrites it with the length of the name found.
        // After "Run" it would be 3, too little for the next name of three letters and its
        // terminating null.
        auto size = static_cast<DWORD>(bufferSize);
        // The end of the list and a real error both stop the loop, and the names read so far are
        // returned.
        if (enumerate(open.Get(), index, buffer.data(), &size) != ERROR_SUCCESS) break;
        names.emplace_back(buffer.c_str());
    }
    return names;
}

}  // namespace

std::vector<std::string> Win32Registry::SubkeyNames(RegistryRoot root, const std::string& key,
                                                    std::size_t bufferSize) {
    return EnumerateNames(
        root, key, bufferSize, [](HKEY open, DWORD index, char* name, DWORD* size) {
            return RegEnumKeyExA(open, index, name, size, nullptr, nullptr, nullptr, nullptr);
        });
}

std::vector<std::string> Win32Registry::ValueNames(RegistryRoot root, const std::string& key,
                                                   std::size_t bufferSize) {
    // A key's default value, if set, is listed with an empty name.
    return EnumerateNames(
        root, key, bufferSize, [](HKEY open, DWORD index, char* name, DWORD* size) {
            return RegEnumValueA(open, index, name, size, nullptr, nullptr, nullptr, nullptr);
        });
}

}  // namespace corvane

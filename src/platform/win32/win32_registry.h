/*
 * Declares the Windows implementation of the registry port. It keeps no fields, so no key stays
 * open in the object between calls, and each call names its root and key anew. Callers work
 * through the Registry interface.
 */
#pragma once
// The Windows registry through the registry API.
// zorer.exe and zorerc.exe wire it into their ports (win32_services.h).
#include "platform/registry.h"

namespace corvane {

class Win32Registry : public Registry {
public:
    bool KeyExists(RegistryRoot root, const std::string& key) override;
    bool DeleteKey(RegistryRoot root, const std::string& key) override;
    // An empty optional stands for no answer, which keeps it apart from a type number of 0.
    std::optional<std::uint32_t> ValueType(RegistryRoot root, const std::string& key,
                                           const std::string& name) override;
    // Here too the optional separates no result from a value that is merely empty.
    std::optional<RegistryValue> ReadValue(RegistryRoot root, const std::string& key,
                                           const std::string& name,
                                           std::size_t bufferSize) override;
    bool WriteValue(RegistryRoot root, const std::string& key, const std::string& name,
                    const RegistryValue& value) override;
    std::vector<std::string> SubkeyNames(RegistryRoot root, const std::string& key,
                                         std::size_t bufferSize) override;
    std::vector<std::string> ValueNames(RegistryRoot root, const std::string& key,
                                        std::size_t bufferSize) override;
};

}  // namespace corvane

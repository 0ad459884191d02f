#pragma once
// The program's settings (the saved dialog position) in the registry store below the
// current user, as 32-bit numbers of the registry's number type, as on Windows.
#include "platform/registry.h"
#include "platform/settings.h"

namespace corvane {

class RegistrySettings : public Settings {
public:
    explicit RegistrySettings(Registry& registry) : registry_(registry) {}
    std::optional<std::uint32_t> ReadNumber(const std::string& key,
                                            const std::string& name) override;
    void WriteNumber(const std::string& key, const std::string& name, std::uint32_t value) override;

private:
    Registry& registry_;
};

}  // namespace corvane

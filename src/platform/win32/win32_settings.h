#pragma once
// Settings as DWORD values in keys below HKEY_CURRENT_USER.
#include "platform/settings.h"

namespace corvane {

class Win32Settings : public Settings {
public:
    std::optional<std::uint32_t> ReadNumber(const std::string& key,
                                            const std::string& name) override;
    void WriteNumber(const std::string& key, const std::string& name, std::uint32_t value) override;
};

}  // namespace corvane

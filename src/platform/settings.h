#pragma once
// The program's own settings kept between runs (the registry below the current user on
// Windows): 32-bit numbers in named keys.
#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

class Settings {
public:
    virtual ~Settings() = default;
    // The number stored under the value name in the key, or nothing when the key or the
    // value is missing or holds no 32-bit number. The key is opened, never created.
    virtual std::optional<std::uint32_t> ReadNumber(const std::string& key,
                                                    const std::string& name) = 0;
    // Stores a 32-bit number, creating the key and its parents; a failure is dropped.
    virtual void WriteNumber(const std::string& key, const std::string& name,
                             std::uint32_t value) = 0;
};

}  // namespace corvane

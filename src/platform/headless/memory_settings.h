/*
 * Holds the numbers in a map owned by the object, so a read gives the last value written during
 * its lifetime, and no value for a name not yet written.
 */
#pragma once
// Settings that last for one run of the console runtime.
#include <map>
#include <utility>

#include "platform/settings.h"

namespace corvane {

class MemorySettings : public Settings {
public:
    std::optional<std::uint32_t> ReadNumber(const std::string& key,
                                            const std::string& name) override {
        const auto found = values_.find({key, name});
        if (found == values_.end()) return std::nullopt;
        return found->second;
    }
    void WriteNumber(const std::string& key, const std::string& name,
                     std::uint32_t value) override {
        values_[{key, name}] = value;
    }

private:
    // Key and name stay separate parts, so ("a", "bc") and ("ab", "c") are different entries.
    std::map<std::pair<std::string, std::string>, std::uint32_t> values_;
};

}  // namespace corvane

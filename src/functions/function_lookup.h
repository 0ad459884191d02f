#pragma once
// Remembers which function the call names met lately selected, so that a call that runs
// again (in a loop, typically) finds its function without searching the tables.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "interp/keyword_table.h"

namespace corvane {

class FunctionLookup {
public:
    // The function that a name (in any case) selects, or none; the same as FindFunction.
    const KeywordEntry* Find(std::string_view name) {
        if (name.empty() || name.size() > kLongestRemembered) return Search(name);
        const Slot& slot = slots_[SlotIndex(name)];
        return slot.size == name.size() && Holds(slot, name) ? slot.entry : Remember(name);
    }

private:
    static constexpr std::size_t kLongestRemembered = 15;
    static constexpr std::size_t kSlots = 64;
    struct Slot {
        std::array<char, kLongestRemembered> name{};
        std::size_t size = 0;  // 0: holds nothing
        const KeywordEntry* entry = nullptr;
    };
    static std::size_t SlotIndex(std::string_view name) {
        const auto first = static_cast<unsigned char>(name.front());
        const auto last = static_cast<unsigned char>(name.back());
        return (first + last * 2u + name.size() * 8u) % kSlots;
    }
    // Names are short: a plain comparison beats a call of the general one.
    static bool Holds(const Slot& slot, std::string_view name) {
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (slot.name[i] != name[i]) return false;
        }
        return true;
    }
    const KeywordEntry* Search(std::string_view name);
    const KeywordEntry* Remember(std::string_view name);

    std::array<Slot, kSlots> slots_{};
    std::string scratch_;  // working space of the table search
};

}  // namespace corvane

#pragma once
// Remembers which function the call names met lately selected, so that a call that runs
// again (in a loop, typically) finds its function without searching the tables.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "interp/keyword_table.h"

namespace corvane {

class FunctionLookup {
public:
    // The function that a name (in any case) selects, or none; the same as FindFunction.
    const KeywordEntry* Find(std::string_view name) {
        if (name.empty() || name.size() > kLongestRemembered) return Search(name);
        const Key key = KeyOf(name);
        const Slot& slot = slots_[SlotIndex(key)];
        return slot.key == key ? slot.entry : Remember(key, name);
    }

private:
    static constexpr std::size_t kLongestRemembered = 16;
    static constexpr unsigned kSlotBits = 6;

    // A name of up to 16 characters is told apart by its length with its first and its last
    // word (as wide as the name allows; the two overlap in shorter names).
    struct Key {
        std::uint64_t first = 0;
        std::uint64_t last = 0;
        std::size_t size = 0;  // 0: no name
        bool operator==(const Key&) const = default;
    };
    struct Slot {
        Key key;
        const KeywordEntry* entry = nullptr;
    };

    template <typename Word>
    static Key WordsOf(std::string_view name) {
        Word first;
        Word last;
        std::memcpy(&first, name.data(), sizeof(Word));
        std::memcpy(&last, name.data() + name.size() - sizeof(Word), sizeof(Word));
        return {first, last, name.size()};
    }
    static Key KeyOf(std::string_view name) {
        if (name.size() >= 8) return WordsOf<std::uint64_t>(name);
        if (name.size() >= 4) return WordsOf<std::uint32_t>(name);
        if (name.size() >= 2) return WordsOf<std::uint16_t>(name);
        return {static_cast<unsigned char>(name.front()), 0, 1};
    }
    static std::size_t SlotIndex(const Key& key) {
        constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15u;
        return static_cast<std::size_t>(((key.first ^ (key.last << 1)) + key.size) * kSpread >>
                                        (64 - kSlotBits));
    }
    const KeywordEntry* Search(std::string_view name);
    const KeywordEntry* Remember(const Key& key, std::string_view name);

    std::array<Slot, std::size_t{1} << kSlotBits> slots_{};
    std::string scratch_;  // working space of the table search
};

}  // namespace corvane

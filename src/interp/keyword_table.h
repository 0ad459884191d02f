#pragma once
// Keyword recognition by packed strings: an upper-cased word is looked up as a substring of
// its group's packed string, and the 1-based position of its first occurrence selects the
// keyword that begins there; every other position selects nothing.
#include <span>
#include <string_view>

#include "interp/text.h"

namespace corvane {

class Interpreter;
using KeywordHandler = void (*)(Interpreter&);

struct KeywordEntry {
    int position;  // 1-based start of the keyword in its packed string
    std::string_view keyword;
    KeywordHandler handler;  // none while the command or function is not built yet
};

struct KeywordGroup {
    std::string_view packed;
    std::span<const KeywordEntry> entries;
};

inline const KeywordEntry* SelectKeyword(const KeywordGroup& group, std::string_view word) {
    const int position = FirstPosition(group.packed, word);
    for (const KeywordEntry& entry : group.entries) {
        if (entry.position == position) return &entry;
    }
    return nullptr;
}

}  // namespace corvane

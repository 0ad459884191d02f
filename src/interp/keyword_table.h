#pragma once
// Keyword recognition by packed strings: an upper-cased word is looked up as a substring of
// its group's packed string, and the 1-based position of its first occurrence selects the
// keyword that begins there; every other position selects nothing.
#include <span>
#include <string>
#include <string_view>

#include "interp/text.h"

namespace corvane {

class Interpreter;
using KeywordHandler = void (*)(Interpreter&);

// A command or function that reads as many arguments as are written, or a number that
// depends on what they say (an operation word, letters).
inline constexpr int kAnyArguments = -1;

struct KeywordEntry {
    int position;  // 1-based start of the keyword in its packed string
    std::string_view keyword;
    KeywordHandler handler;
    // How many arguments it reads at most; one written behind them is never read (a command
    // ignores it, a function leaves it in the line as text). For the checks of scripts.
    int arguments = kAnyArguments;
};

struct KeywordGroup {
    std::string_view packed;
    std::span<const KeywordEntry> entries;
};

// Selects the keyword of the group that a word (in any case) selects, or none. A whole
// keyword always occurs first at its own start, so a word that equals one selects it
// without the search (written in upper case, as scripts mostly are, it is found fastest);
// scratch receives the upper-cased word otherwise.
inline const KeywordEntry* SelectKeyword(const KeywordGroup& group, std::string_view word,
                                         std::string& scratch) {
    for (const KeywordEntry& entry : group.entries) {
        if (entry.keyword == word) return &entry;
    }
    for (const KeywordEntry& entry : group.entries) {
        if (EqualsIgnoringCase(entry.keyword, word)) return &entry;
    }
    UpperCaseInto(word, scratch);
    const int position = FirstPosition(group.packed, scratch);
    for (const KeywordEntry& entry : group.entries) {
        if (entry.position == position) return &entry;
    }
    return nullptr;
}

}  // namespace corvane

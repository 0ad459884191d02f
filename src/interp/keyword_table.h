#pragma once
// Keyword recognition by packed strings: an upper-cased word is looked up as a substring of
// its group's packed string, and the 1-based position of its first occurrence selects the
// keyword that begins there; every other position selects nothing. The command words and
// the function names are each split into groups by their first letter.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "base/text.h"

namespace corvane {

class Interpreter;
// A handler is named Command or Function followed by its keyword with the first letter in
// upper case (CommandExitwin, FunctionSysinfo); one that serves several keywords is named
// after what it does (CommandNothing, FunctionNot).
using KeywordHandler = void (*)(Interpreter&);
// A function's way of working on a variable in place, for a line that gives a variable the
// function of itself alone (`%N = @SUCC(%N)`): true when it did what the call would have
// done, false to leave the line to the call.
using InPlaceHandler = bool (*)(Interpreter&, std::string& variable);
// A test of two texts that reads nothing else and changes nothing, for a condition that is
// the test of two plain arguments (`UNTIL @EQUAL(%N,100)`): 1 or 0 for its answer, or
// kTestNeedsCall to leave it to the call.
inline constexpr int kTestNeedsCall = -1;
using TestHandler = int (*)(std::string_view first, std::string_view second);

// A command or function that reads as many arguments as are written, or a number that
// depends on what they say (an operation word, letters).
inline constexpr int kAnyArguments = -1;

struct KeywordEntry {
    std::string_view keyword;
    KeywordHandler handler;
    // How many arguments it reads at most; one written behind them is never read (a command
    // ignores it, a function leaves it in the line as text). For the checks of scripts.
    int arguments = kAnyArguments;
    // How many of them it needs: a call that gives fewer stops the run whatever they say.
    int required = 0;
    InPlaceHandler inPlace = nullptr;
    TestHandler test = nullptr;
    // The 1-based start of the keyword in its packed string: where it first occurs there,
    // computed by its group when the program compiles.
    int position = 0;
};

// The keywords whose first letter (upper-cased) comes after the previous group's last and
// up to its own; the last group takes every first character above.
struct KeywordGroup {
    std::string_view packed;
    std::span<const KeywordEntry> entries;
    char last;
};

// A group's packed string and its keywords in order, each with its handler. The positions
// come from the packed string: a keyword it does not hold, or two keywords that begin at one
// place, do not compile.
template <std::size_t N>
struct KeywordGroupTable {
    std::string_view packed;
    char last;  // the last first letter (upper case) of the group's keywords
    std::array<KeywordEntry, N> entries;

    consteval KeywordGroupTable(std::string_view packedWords, char lastLetter,
                                const KeywordEntry (&list)[N])
        : packed(packedWords), last(lastLetter), entries(std::to_array(list)) {
        for (KeywordEntry& entry : entries) {
            entry.position = FirstPosition(packed, entry.keyword);
            if (entry.position == 0) throw "the packed string does not hold the keyword";
            for (const KeywordEntry& other : entries) {
                if (&other != &entry && FirstPosition(packed, other.keyword) == entry.position)
                    throw "two keywords begin at one place";
            }
        }
    }

    constexpr KeywordGroup Group() const { return {packed, entries, last}; }
};

// True when the keywords of each group begin with a letter after the previous group's last
// and up to its own, so that the lookup finds each in its group. For a static_assert.
constexpr bool KeywordsInTheirGroups(std::span<const KeywordGroup> groups) {
    char after = '\0';
    for (const KeywordGroup& group : groups) {
        for (const KeywordEntry& entry : group.entries) {
            if (entry.keyword.front() <= after || entry.keyword.front() > group.last) return false;
        }
        after = group.last;
    }
    return true;
}

// The group that serves a word's first character; the last group serves every character
// above the letters of the others.
inline const KeywordGroup& GroupFor(std::span<const KeywordGroup> groups, char first) {
    const auto c = static_cast<unsigned char>(UpperCase(first));
    for (const KeywordGroup& group : groups) {
        if (c <= static_cast<unsigned char>(group.last)) return group;
    }
    return groups.back();
}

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

// The keyword that a word (not empty, in any case) selects among the groups, or none.
inline const KeywordEntry* FindKeyword(std::span<const KeywordGroup> groups, std::string_view word,
                                       std::string& scratch) {
    return SelectKeyword(GroupFor(groups, word.front()), word, scratch);
}

// The words of the language that an interpreter runs: its commands and its functions. The
// tables are made above the families whose handlers they name (src/keywords).
struct Language {
    std::span<const KeywordGroup> commands;
    std::span<const KeywordGroup> functions;
};

}  // namespace corvane

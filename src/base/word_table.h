#pragma once
// A packed word string with the words that begin in it: the operation words of a command,
// the item types of DIALOG CREATE and the other words a script selects by the packed rule.
// A word's position is where it first occurs, computed when the program compiles, so the
// words are the whole table and no handler restates a position. Tables are constexpr
// variables of the headers, each file having its own copy (MinGW's linker refuses inline
// variables of this kind that some files place in writable data and others do not).
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "base/text.h"

namespace corvane {

// Where a script writes the words of a table.
enum class WordRole {
    Operation,  // the operation word of a command: its first argument (LIST's second)
    ItemType,   // the type word of a DIALOG CREATE item, before its "("
    ItemWord,   // a parameter of a DIALOG CREATE item
    Argument,   // another argument of a command or function
    Command,    // the command word of a line
};

// The arguments behind an operation word: how many it needs (with fewer the run stops), and
// how many it takes where an argument left out is most likely a mistake though the run goes
// on. Words not listed need none.
struct OperationArguments {
    std::string_view word;
    int needs;
    int takes;
};

// A word table as plain data, for the checks of the tables and the tools that list words.
struct WordList {
    std::string_view owner;  // what the words belong to: "DIALOG", "DLGTYPE", "@SYSINFO", ...
    WordRole role;
    std::string_view packed;
    std::span<const std::string_view> words;
};

// What each word of a table selects: a handler, a kind, a flag. Found by the position that
// the packed rule gives for a word as the script writes it.
template <typename Action, std::size_t N>
class WordActions {
public:
    struct Entry {
        int position;
        std::string_view word;
        Action value;
    };

    constexpr WordActions(std::string_view packed, const std::array<Entry, N>& entries)
        : packed_(packed), entries_(entries) {}

    // The word at the position with what it selects, or none for any other position.
    constexpr const Entry* Find(int position) const {
        for (const Entry& entry : entries_) {
            if (entry.position == position) return &entry;
        }
        return nullptr;
    }
    // The entry that a word (in any case) selects by the packed rule, or none.
    const Entry* Select(std::string_view word) const {
        return Find(FirstPositionIgnoringCase(packed_, word));
    }

private:
    std::string_view packed_;
    std::array<Entry, N> entries_;
};

template <std::size_t N>
struct WordTable {
    std::string_view owner;
    WordRole role;
    std::string_view packed;
    std::array<std::string_view, N> words;

    constexpr WordTable(std::string_view ownerName, WordRole wordRole, std::string_view packedWords,
                        const std::string_view (&list)[N])
        : owner(ownerName), role(wordRole), packed(packedWords), words(std::to_array(list)) {}

    // The position of one of the table's words; any other word does not compile.
    consteval int PositionOf(std::string_view word) const {
        for (std::string_view entry : words) {
            if (entry == word) return FirstPosition(packed, word);
        }
        throw "not a word of this table";
    }

    // What each of the table's words selects, side by side with the words: every word of the
    // table once, in any order, or it does not compile.
    template <typename Action>
    consteval WordActions<Action, N> Bind(
        const std::pair<std::string_view, Action> (&actions)[N]) const {
        std::array<typename WordActions<Action, N>::Entry, N> entries{};
        for (std::size_t i = 0; i < N; ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (actions[j].first == actions[i].first) throw "a word bound twice";
            }
            entries[i] = {PositionOf(actions[i].first), actions[i].first, actions[i].second};
        }
        return WordActions<Action, N>(packed, entries);
    }

    constexpr WordList List() const { return {owner, role, packed, words}; }
};

}  // namespace corvane

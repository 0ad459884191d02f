#pragma once
// What a check of a script finds: a place in it, how serious it is, and what it says.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interp/keyword_table.h"
#include "interp/run_errors.h"

namespace corvane::check {

// An error is a fault the runtime certainly stops on when it gets there; a warning is a
// likely mistake that still runs.
enum class Severity { Error, Warning };

struct Finding {
    std::size_t line;  // 0-based index of the script line
    std::size_t byte;  // 0-based index in the line of the place it is about
    Severity severity;
    std::string message;
};

// Pieces of the messages; texts of the script are quoted as the runtime's messages quote
// them (Quoted of run_errors.h).
inline std::string Arguments(int count) {
    return std::to_string(count) + (count == 1 ? " argument" : " arguments");
}

// The keywords of a table's groups, the candidates of a suggestion.
inline std::vector<std::string_view> KeywordNames(std::span<const KeywordGroup> groups) {
    std::vector<std::string_view> names;
    for (const KeywordGroup& group : groups) {
        for (const KeywordEntry& entry : group.entries)
            names.push_back(entry.keyword);
    }
    return names;
}

}  // namespace corvane::check

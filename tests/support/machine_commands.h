#pragma once
// The lines that tests running arbitrary script lines pass over: their command changes files
// or the registry or starts programs, so that running them never touches the machine, or
// it is WAIT, which waits as long as the line asks.
#include <array>
#include <string>
#include <string_view>

#include "interp/keyword_table.h"
#include "keywords/command_table.h"

namespace corvane::testing {

inline bool ReachesTheMachine(std::string_view line) {
    static constexpr std::array<std::string_view, 12> kCommands{
        "FILE", "DIRECTORY", "INIFILE", "REGISTRY", "LIST",     "RUN",
        "RUNH", "RUNM",      "RUNZ",    "SHELL",    "EXTERNAL", "WAIT"};
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    const std::string_view word = line.substr(start, line.find(' ', start) - start);
    std::string scratch;
    const KeywordEntry* command = FindCommand(word, scratch);
    if (command == nullptr) return false;
    for (const std::string_view name : kCommands) {
        if (command->keyword == name) return true;
    }
    return false;
}

}  // namespace corvane::testing

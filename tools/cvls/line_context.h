#pragma once
// What stands around a place in a script line, for hover and signature help: the command of
// the line and its operation word, and the call or dialog item the place is inside, with the
// argument or parameter it is at. Read by the runtime's own tables.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::cvls {

struct LineContext {
    std::string command;       // the keyword the line's command word selects, or empty
    std::string operation;     // its operation word as the tables spell it, or empty
    std::size_t argument = 0;  // 0-based: the argument of the command the place is in
    // The innermost call ("@NAME") or item ("NAME(") the place is inside, and at which of
    // its arguments or parameters.
    std::string inside;
    std::size_t parameter = 0;
};

LineContext ContextAt(std::string_view line, std::size_t byte);

// The characters of a word the tables know and of a variable's name: letters and digits.
bool WordCharacter(char c);
// The characters of a name a script gives a label or a control: letters, digits and "_".
bool NameCharacter(char c);

// The word of the table owned by owner (DIALOG, LIST, DIALOG CREATE, ...) that a written
// word selects by the packed rule, or empty.
std::string SelectWord(std::string_view owner, std::string_view written);

}  // namespace corvane::cvls

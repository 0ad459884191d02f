#pragma once
// Every table of words that a script selects by a packed string besides the command and
// function names: operation words, item types, window styles and the like. For the checks of
// the tables and the tools that list the language's words (the reference, editor grammars).
#include <span>

#include "base/word_table.h"

namespace corvane {

std::span<const WordList> WordLists();

// The arguments the operation words of a command read (DIALOG, LIST, FILE, ...), for the
// checks of scripts; empty for a command without operation words.
std::span<const OperationArguments> OperationArgumentsOf(std::string_view command);

}  // namespace corvane

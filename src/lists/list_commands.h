#pragma once
// The LIST command and the list functions.
#include <string_view>

namespace corvane {

class Interpreter;

void CommandList(Interpreter& in);
// Whether a LIST operation word (in any case) selects LOADTEXT, which takes the script lines
// behind the command that begin with a double quote.
bool IsLoadTextOperation(std::string_view word);

void FunctionCount(Interpreter& in);
void FunctionItem(Interpreter& in);
void FunctionNext(Interpreter& in);
void FunctionIndex(Interpreter& in);
void FunctionMatch(Interpreter& in);

}  // namespace corvane

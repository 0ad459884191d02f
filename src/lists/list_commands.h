#pragma once
// The LIST command and the list functions.

namespace corvane {

class Interpreter;

void CommandList(Interpreter& in);

void FunctionCount(Interpreter& in);
void FunctionItem(Interpreter& in);
void FunctionNext(Interpreter& in);
void FunctionIndex(Interpreter& in);
void FunctionMatch(Interpreter& in);

}  // namespace corvane

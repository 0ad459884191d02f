#pragma once
// Functions that ask the user: message boxes and the input box.

namespace corvane {

class Interpreter;

void FunctionMsgbox(Interpreter& in);
void FunctionAsk(Interpreter& in);
void FunctionQuery(Interpreter& in);
void FunctionInput(Interpreter& in);

}  // namespace corvane

#pragma once
// Functions that ask the user: message boxes, the input box and the choosers.

namespace corvane {

class Interpreter;

void FunctionMsgbox(Interpreter& in);
void FunctionAsk(Interpreter& in);
void FunctionQuery(Interpreter& in);
void FunctionInput(Interpreter& in);
void FunctionFiledlg(Interpreter& in);
void FunctionDirdlg(Interpreter& in);

}  // namespace corvane

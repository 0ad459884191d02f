#pragma once
// The DDE command and the function DDEITEM: the script's conversation with a DDE server,
// carried by the dialog's DDE conversation component.

namespace corvane {

class Interpreter;

void CommandDde(Interpreter& in);
void FunctionDdeitem(Interpreter& in);

}  // namespace corvane

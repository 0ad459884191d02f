#pragma once
// Integer and floating-point arithmetic and the number test.

#include <string>

namespace corvane {

class Interpreter;

void FunctionNumeric(Interpreter& in);
void FunctionSum(Interpreter& in);
void FunctionDiff(Interpreter& in);
void FunctionProd(Interpreter& in);
void FunctionDiv(Interpreter& in);
void FunctionSucc(Interpreter& in);
// SUCC of a variable given back to it: counts a counter up on its own digits.
bool CountUpInPlace(Interpreter& in, std::string& variable);
void FunctionPred(Interpreter& in);
void FunctionFadd(Interpreter& in);
void FunctionFsub(Interpreter& in);
void FunctionFmul(Interpreter& in);
void FunctionFdiv(Interpreter& in);
void FunctionFln(Interpreter& in);
void FunctionFexp(Interpreter& in);
void FunctionFormat(Interpreter& in);

}  // namespace corvane

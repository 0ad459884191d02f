#pragma once
// Functions on texts, tests, and the keystroke codes.

#include <string_view>

namespace corvane {

class Interpreter;

void FunctionLen(Interpreter& in);
void FunctionUpper(Interpreter& in);
void FunctionTrim(Interpreter& in);
void FunctionPos(Interpreter& in);
void FunctionSubstr(Interpreter& in);
void FunctionAsc(Interpreter& in);
void FunctionChr(Interpreter& in);
void FunctionHex(Interpreter& in);
void FunctionCr(Interpreter& in);
void FunctionEsc(Interpreter& in);
void FunctionTab(Interpreter& in);

void FunctionNot(Interpreter& in);
void FunctionZero(Interpreter& in);
void FunctionEqual(Interpreter& in);
void FunctionGreater(Interpreter& in);
// EQUAL and GREATER of two texts for a condition that is nothing else.
int TestEqual(std::string_view a, std::string_view b);
int TestGreater(std::string_view a, std::string_view b);
void FunctionOk(Interpreter& in);

void FunctionShift(Interpreter& in);
void FunctionCtrl(Interpreter& in);
void FunctionAlt(Interpreter& in);
void FunctionKey(Interpreter& in);

}  // namespace corvane

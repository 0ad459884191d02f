#pragma once
// Functions that look at files, disks, the system, the date and time and the mouse.

namespace corvane {

class Interpreter;

void FunctionFile(Interpreter& in);
void FunctionName(Interpreter& in);
void FunctionPath(Interpreter& in);
void FunctionExt(Interpreter& in);
void FunctionShortname(Interpreter& in);
void FunctionCurdir(Interpreter& in);
void FunctionWindir(Interpreter& in);
void FunctionEnv(Interpreter& in);
void FunctionVolinfo(Interpreter& in);
void FunctionVerinfo(Interpreter& in);
void FunctionSysinfo(Interpreter& in);
void FunctionDatetime(Interpreter& in);
void FunctionMci(Interpreter& in);
void FunctionMousepos(Interpreter& in);

}  // namespace corvane

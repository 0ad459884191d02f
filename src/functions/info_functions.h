#pragma once
// Functions that look at files, disks, the system, the date and time and the mouse.

namespace corvane {

class Interpreter;

void FunctionFile(Interpreter& in);
void FunctionName(Interpreter& in);
void FunctionPath(Interpreter& in);
void FunctionExt(Interpreter& in);
void FunctionShortName(Interpreter& in);
void FunctionCurDir(Interpreter& in);
void FunctionWinDir(Interpreter& in);
void FunctionEnv(Interpreter& in);
void FunctionVolInfo(Interpreter& in);
void FunctionVerInfo(Interpreter& in);
void FunctionSysInfo(Interpreter& in);
void FunctionDateTime(Interpreter& in);
void FunctionMci(Interpreter& in);
void FunctionMousePos(Interpreter& in);

}  // namespace corvane

#pragma once
// Commands and functions for files, directories, INI files, the registry, the clipboard and
// run options.

namespace corvane {

class Interpreter;

void CommandFile(Interpreter& in);
void CommandDirectory(Interpreter& in);
void CommandInifile(Interpreter& in);
void FunctionIniread(Interpreter& in);
void CommandClipboard(Interpreter& in);
void CommandOption(Interpreter& in);
void CommandRegistry(Interpreter& in);
void FunctionRegread(Interpreter& in);

}  // namespace corvane

#pragma once
// The commands that the interpreter core carries out itself.

namespace corvane {

class Interpreter;

// Message boxes, title and the machine (simple_commands.cpp).
void CommandInfo(Interpreter& in);
void CommandWarn(Interpreter& in);
void CommandTitle(Interpreter& in);
void CommandBeep(Interpreter& in);
void CommandPlay(Interpreter& in);
void CommandWinhelp(Interpreter& in);
void CommandExitwin(Interpreter& in);
void CommandStop(Interpreter& in);
void CommandNothing(Interpreter& in);

// Variables (variables.cpp).
void CommandParse(Interpreter& in);
void CommandShift(Interpreter& in);

// Control flow (control_flow.cpp).
void CommandGoto(Interpreter& in);
void CommandGosub(Interpreter& in);
void CommandExit(Interpreter& in);
void CommandIf(Interpreter& in);
void CommandElse(Interpreter& in);
void CommandRepeat(Interpreter& in);
void CommandUntil(Interpreter& in);

}  // namespace corvane

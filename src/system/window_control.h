#pragma once
// Other programs' windows: the window names of scripts, the WINDOW command and the window
// functions.
#include <string_view>

#include "platform/desktop.h"

namespace corvane {

class Interpreter;

// The longest class name or MDI child title that counts in comparisons and descriptions.
inline constexpr std::size_t kWindowNameLimit = 127;

// The window a script names: "#" and a class name, "%" and a decimal handle, or a whole
// title without regard to case; kNoWindow for the empty name and for no match.
WindowId FindScriptWindow(Interpreter& in, std::string_view name);

// Below the window, its MDI client; below that, the first window whose title is the given
// one (exactly, on the first 127 characters); kNoWindow when either step finds nothing.
WindowId FindMdiChild(Desktop& desktop, WindowId window, std::string_view title);

// Restores a minimised window, brings any other to the foreground; false for kNoWindow.
bool ActivateWindow(Desktop& desktop, WindowId window);

void CommandWindow(Interpreter& in);

void FunctionWinexists(Interpreter& in);
void FunctionWinactive(Interpreter& in);
void FunctionWintext(Interpreter& in);
void FunctionWinclass(Interpreter& in);
void FunctionWinpos(Interpreter& in);
void FunctionWinatpoint(Interpreter& in);

}  // namespace corvane

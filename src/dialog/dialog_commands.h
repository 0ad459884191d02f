#pragma once
// The commands and functions of the dialog, and what other parts of the interpreter call.
#include <string>
#include <string_view>

namespace corvane {

class Interpreter;

void CommandDialog(Interpreter& in);
void CommandWait(Interpreter& in);
void FunctionEvent(Interpreter& in);
void FunctionClick(Interpreter& in);
void FunctionDlgtext(Interpreter& in);
void FunctionFiledlg(Interpreter& in);
void FunctionDirdlg(Interpreter& in);

// DIALOG CREATE and its items.
void CreateDialog(Interpreter& in);
// Whether a DIALOG operation word (in any case) selects CREATE.
bool IsCreateOperation(std::string_view word);

// The values of controls by name.
bool SetControlValue(Interpreter& in, std::string_view name, const std::string& value);
std::string GetControlValue(Interpreter& in, std::string_view name);
void ClearControl(Interpreter& in, std::string_view name, bool selectedOnly);
enum class ControlActionKind { Focus, Enable, Disable, Show, Hide };
void ControlAction(Interpreter& in, std::string_view name, ControlActionKind action);
void FocusFirstControl(Interpreter& in);

// The window position of a SAVEPOS dialog between runs.
void RestoreWindowPos(Interpreter& in);
void SaveWindowPos(Interpreter& in);

// Closes the dialog at the end of the run: the position is saved, the window goes.
void CloseDialog(Interpreter& in);

}  // namespace corvane

// The run: the line loop, the report of how it failed, and the end of the program.
#include <algorithm>
#include <cstdio>
#include <exception>

#include "dialog/dialog_commands.h"
#include "interp/interpreter.h"

namespace corvane {
namespace {

constexpr int kErrorFlags = 48;
constexpr int kUnexpectedExitStatus = 255;

std::string FormatRunError(std::int32_t code, std::int32_t line) {
    char text[64];
    std::snprintf(text, sizeof text, "Run time error %3d\rat line %3d", static_cast<int>(code),
                  static_cast<int>(line));
    return text;
}

}  // namespace

void Interpreter::StartScript() {
    try {
        RunLines();
    } catch (const std::exception&) {
        AppException();
    }
    if (!unexpected_ && RunError != 0) {
        ScriptMessageBox(ApplicationTitle, FormatRunError(RunError, CurrentLine), kErrorFlags);
    }
    Terminate();
}

void Interpreter::AppException() {
    if (unexpected_ || terminated_) return;
    unexpected_ = true;
    char text[64];
    std::snprintf(text, sizeof text, "Unexpected error\rat line %3d",
                  static_cast<int>(CurrentLine));
    ScriptMessageBox(ApplicationTitle, text, kErrorFlags);
    StopFlag = true;
    Terminate();
}

void Interpreter::Terminate() {
    if (terminated_) return;
    terminated_ = true;
    ScriptLines.clear();
    CloseDialog(*this);
    ports.ui.RequestTerminate();
}

int Interpreter::ScriptMessageBox(const std::string& caption, const std::string& text, int flags) {
    if (text.empty()) {
        RunError = 2;
        return 0;
    }
    return ports.ui.ShowMessageBox(caption, text, flags);
}

void Interpreter::SetApplicationTitle(const std::string& title) {
    ScriptTitle = title;
    ApplicationTitle = title;
    ports.ui.SetApplicationTitle(title);
}

int Interpreter::ExitStatus() const {
    if (unexpected_) return kUnexpectedExitStatus;
    return std::clamp(RunError, 0, 255);
}

}  // namespace corvane

// The run: the line loop, the report of how it failed, and the end of the program.
#include <algorithm>
#include <cstdio>
#include <exception>

#include "dialog/dialog_commands.h"
#include "interp/interpreter.h"
#include "platform/libraries.h"
#include "platform/user_interface.h"

namespace corvane {
namespace {

constexpr int kErrorFlags = 48;
constexpr int kUnexpectedExitStatus = 255;

// A number right-aligned in a field at least three characters wide.
std::string Aligned(std::int32_t number) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", static_cast<int>(number));
    return text;
}

}  // namespace

void Interpreter::StartScript() {
    try {
        RunLines();
    } catch (const LoaderHeldForGood& error) {
        // No box: making its window would wait for the system's loader too.
        ports.ui.ReportDiagnostic(UnexpectedErrorReport(error.what()));
        ports.libraries.EndAtOnce(kUnexpectedExitStatus);
    } catch (const std::exception& error) {
        AppException(error.what());
    }
    if (!unexpected_ && RunError != 0) {
        if (Debugger != nullptr) Debugger->Failed();
        ports.ui.ReportDiagnostic(ErrorReport());
        ScriptMessageBox(
            ApplicationTitle,
            "Run time error " + Aligned(RunError) + "\rat line " + Aligned(CurrentLine),
            kErrorFlags);
    }
    Terminate();
}

void Interpreter::AppException(std::string_view reason) {
    if (unexpected_ || terminated_) return;
    unexpected_ = true;
    ports.ui.ReportDiagnostic(UnexpectedErrorReport(reason));
    ScriptMessageBox(ApplicationTitle, "Unexpected error\rat line " + Aligned(CurrentLine),
                     kErrorFlags);
    StopFlag = true;
    Terminate();
}

void Interpreter::Terminate() {
    if (terminated_) return;
    terminated_ = true;
    endedScript_ = std::move(ScriptLines);
    ScriptLines.clear();
    CloseDialog(*this);
    ports.ui.RequestTerminate();
}

int Interpreter::ExitStatus() const {
    if (unexpected_) return kUnexpectedExitStatus;
    if (RunError != 0) return std::clamp(RunError, 0, 255);
    return StartupStatus;
}

}  // namespace corvane

// A debugger's expansion of a text: read as the argument of a command between two lines,
// with the run's scan and error state kept as they were.
#include "interp/interpreter.h"

namespace corvane {

DebugExpansion Interpreter::ExpandForDebugger(std::string_view text) {
    const std::string lineText(LineText.data(), LineText.size());
    const int scanPos = ScanPos;
    const bool onTemplate = onTemplate_;
    LineDispatch* const scanLine = scanLine_;
    LineTemplate* const lineTemplate = template_;
    const std::uint32_t cursor = cursor_;
    std::string* const takeOver = takeOverTarget_;
    const RunFailure failure = failure_;
    const std::int32_t runError = RunError;
    const bool numberValid = NumberValid;

    takeOverTarget_ = nullptr;
    RunError = 0;
    SetLineText(text);
    DebugExpansion expansion;
    // A comma would end a command's argument: here each argument is expanded and the commas
    // stay, so that a message reads as it is written.
    expansion.text = NextArg();
    while (ArgumentsLeft() && RunError == 0) {
        expansion.text += ',';
        expansion.text += NextArgView();
    }
    expansion.error = RunError;
    if (RunError != 0) expansion.reason = failure_.number == RunError ? failure_.what : "";

    LineText = lineText;
    ScanPos = scanPos;
    onTemplate_ = onTemplate;
    scanLine_ = scanLine;
    template_ = lineTemplate;
    cursor_ = cursor;
    takeOverTarget_ = takeOver;
    failure_ = failure;
    RunError = runError;
    NumberValid = numberValid;
    return expansion;
}

}  // namespace corvane

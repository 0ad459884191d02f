// The line loop: runs the script one line at a time and dispatches each command word.
#include <string>

#include "interp/command_table.h"
#include "interp/interpreter.h"

namespace corvane {

void Interpreter::RunLines() {
    RunError = 0;
    StopFlag = false;
    const auto lineCount = static_cast<std::int32_t>(ScriptLines.size());
    if (lineCount == 0) return;
    do {
        ports.ui.ProcessMessages();
        if (terminated_) return;
        RunOneLine();
        ++CurrentLine;
        StopFlag = StopFlag || CurrentLine >= lineCount || RunError != 0;
    } while (!StopFlag);
}

void Interpreter::RunOneLine() {
    LoadLine(CurrentLine);
    const int length = LineLength();
    if (length == 0 || At(1) == ':') return;
    while (ScanPos < length && At(ScanPos) == ' ') ++ScanPos;
    if (ScanPos == length) return;
    const int wordStart = ScanPos;
    while (ScanPos <= length && At(ScanPos) != ' ') ++ScanPos;
    UpperCaseInto(std::string_view(LineText).substr(static_cast<std::size_t>(wordStart - 1),
                                                    static_cast<std::size_t>(ScanPos - wordStart)),
                  commandWord_);
    if (commandWord_.front() == '\r') return;
    if (commandWord_.front() == '%') {
        RunAssignment(commandWord_);
        return;
    }
    RunCommandWord(commandWord_);
}

void Interpreter::RunCommandWord(std::string_view word) {
    if (const KeywordEntry* command = FindCommand(word)) {
        if (command->handler != nullptr) {
            command->handler(*this);
        } else {
            ReportNotBuilt("command", command->keyword, 1);
        }
        return;
    }
    RunError = 1;
}

void Interpreter::ReportNotBuilt(std::string_view kind, std::string_view name, int code) {
    ports.ui.ReportDiagnostic(std::string(kind) + " " + std::string(name) +
                              " is not built yet (line " + std::to_string(CurrentLine + 1) + ")");
    RunError = code;
}

}  // namespace corvane

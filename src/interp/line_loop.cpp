// The line loop: runs the script one line at a time and dispatches each command word.
#include <string>

#include "interp/command_table.h"
#include "interp/interpreter.h"

namespace corvane {

void Interpreter::RunLines() {
    RunError = 0;
    StopFlag = false;
    if (ScriptLines.empty()) return;
    loaded_ = nullptr;
    dispatch_.assign(ScriptLines.size(), {});
    // The loop is made twice, so that a run without a trace asks nothing about it.
    if (Trace.On()) {
        RunLoop<true>();
    } else {
        RunLoop<false>();
    }
}

template <bool traced>
void Interpreter::RunLoop() {
    const auto lineCount = static_cast<std::int32_t>(ScriptLines.size());
    do {
        ports.ui.ProcessMessages();
        if (terminated_) return;
        RunOneLine<traced>();
        ++CurrentLine;
        StopFlag = StopFlag || CurrentLine >= lineCount || RunError != 0;
    } while (!StopFlag);
}

template <bool traced>
void Interpreter::RunOneLine() {
    LineDispatch& line = dispatch_[static_cast<std::size_t>(CurrentLine)];
    if (line.kind == LineDispatch::Kind::Unresolved) ResolveLine(line);
    if (line.kind == LineDispatch::Kind::Nothing) return;
    if constexpr (traced) {
        Trace.Line(CurrentLine + 1, ScriptLines[static_cast<std::size_t>(CurrentLine)]);
    }
    LoadLine(CurrentLine);
    ScanPos = line.wordEnd;
    switch (line.kind) {
        case LineDispatch::Kind::Assignment:
            RunAssignment(line.variable);
            break;
        case LineDispatch::Kind::Command:
            line.command->handler(*this);
            break;
        case LineDispatch::Kind::Unknown:
            if (EqualsIgnoringCase(line.word, ExternalName)) {
                External.RunExternalCommand(*this);
            } else {
                Fail(RunErrorCode::UnknownCommand, line.word, "unknown command");
            }
            break;
        default:
            break;
    }
}

// Finds the command word of the current line: it starts behind the leading blanks and runs
// up to the next blank. Empty lines, labels and lines that end where their word starts do
// nothing.
void Interpreter::ResolveLine(LineDispatch& line) {
    line.kind = LineDispatch::Kind::Nothing;
    const std::string& text = ScriptLines[static_cast<std::size_t>(CurrentLine)];
    const auto length = static_cast<int>(text.size());
    if (length == 0 || text.front() == ':') return;
    int pos = 1;
    while (pos < length && text[static_cast<std::size_t>(pos - 1)] == ' ')
        ++pos;
    if (pos == length) return;
    const std::size_t blank = text.find(' ', static_cast<std::size_t>(pos - 1));
    const std::size_t wordEnd = blank == std::string::npos ? text.size() : blank;
    const std::string_view word = std::string_view(text).substr(
        static_cast<std::size_t>(pos - 1), wordEnd - static_cast<std::size_t>(pos - 1));
    line.wordEnd = static_cast<int>(wordEnd) + 1;
    if (word.front() == '\r') return;
    if (word.front() == '%') {
        line.kind = LineDispatch::Kind::Assignment;
        line.variable = word.size() > 1 ? VariableSlot(word[1]) : nullptr;
        return;
    }
    line.command = FindCommand(word, keywordScratch_);
    line.kind = line.command != nullptr ? LineDispatch::Kind::Command : LineDispatch::Kind::Unknown;
    if (line.command == nullptr) UpperCaseInto(word, line.word);
}

}  // namespace corvane

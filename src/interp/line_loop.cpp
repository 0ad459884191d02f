// The line loop: runs the script one line at a time and dispatches each command word.
#include <atomic>
#include <string>

#include "interp/interpreter.h"
#include "interp/scan_check.h"
#include "interp/script_lines.h"
#include "platform/user_interface.h"

namespace corvane {

void Interpreter::RunLines() {
    RunError = 0;
    StopFlag = false;
    takeOverTarget_ = nullptr;
    if (ScriptLines.empty()) return;
    onTemplate_ = false;
    scanLine_ = nullptr;
    template_ = nullptr;
    records_.clear();
    templates_.clear();
    dispatch_.assign(ScriptLines.size(), nullptr);
    // The loop is made twice, so that a run that nothing watches (no trace, no debugger, no
    // check of the templates) asks nothing about them.
    if (Trace.On() || Debugger != nullptr || check_ != nullptr) {
        RunLoop<true>();
    } else {
        RunLoop<false>();
    }
}

template <bool watched>
void Interpreter::RunLoop() {
    const auto lineCount = static_cast<std::int32_t>(ScriptLines.size());
    const std::atomic<bool>& messagesDue = ports.ui.MessagesDue();
    do {
        if (messagesDue.load(std::memory_order_relaxed)) ports.ui.ProcessMessages();
        if (terminated_) return;
        RunOneLine<watched>();
        ++CurrentLine;
        StopFlag = StopFlag || CurrentLine >= lineCount || RunError != 0;
    } while (!StopFlag);
}

template <bool watched>
void Interpreter::RunOneLine() {
    LineDispatch& line = DispatchOf(static_cast<std::size_t>(CurrentLine));
    if (line.kind == LineDispatch::Kind::Nothing) return;
    if constexpr (watched) {
        if (!RunWatchedLine(line)) return;
    }
    RunCommand(line);
}

// What watches a line before it runs: the debugger, which may stop the run, the trace, and
// the check of the templates, which runs the line itself. True when the line is still to
// be run.
bool Interpreter::RunWatchedLine(LineDispatch& line) {
    if (Debugger != nullptr && !Debugger->BeforeLine()) {
        StopFlag = true;
        return false;
    }
    if (Trace.On()) Trace.Line(CurrentLine + 1, ScriptLines[static_cast<std::size_t>(CurrentLine)]);
    if (check_ == nullptr) return true;
    check_->Run(line);
    return false;
}

void Interpreter::RunCommand(LineDispatch& line) {
    switch (line.kind) {
        case LineDispatch::Kind::Assignment:
            if (!RunsInPlace(line)) RunAssignment(line);
            break;
        case LineDispatch::Kind::Jump:
            // The check of the templates looks for the label again at every jump.
            if (check_ == nullptr) {
                CurrentLine = line.target;
                break;
            }
            [[fallthrough]];
        case LineDispatch::Kind::Command:
            StartRunningLine(line, line.wordEnd);
            line.command->handler(*this);
            break;
        case LineDispatch::Kind::Unknown:
            RunUnknownCommand(line);
            break;
        default:
            break;
    }
}

// A word that selects no command runs the command of the external library when it names
// that library, and is error 14 otherwise.
void Interpreter::RunUnknownCommand(LineDispatch& line) {
    if (EqualsIgnoringCase(LineWordOf(CurrentLine), ExternalName)) {
        StartRunningLine(line, line.wordEnd);
        External.RunExternalCommand(*this);
    } else {
        Fail(RunErrorCode::UnknownCommand, CommandWordOf(CurrentLine), "unknown command");
    }
}

// Makes the record of a script line from the line's command word: it starts behind the
// leading blanks and runs up to the next blank. Empty lines, labels and lines that end where
// their word starts do nothing. An assignment's value starts behind the blanks and "=" that
// follow the word.
LineDispatch& Interpreter::ResolveLine(std::size_t index) {
    LineDispatch& line = records_.emplace_back();
    dispatch_[index] = &line;
    // Once the run has ended, the script's lines are gone: a line read then does nothing.
    const std::string_view text = index < ScriptLines.size() ? ScriptLines[index] : "";
    const LineWord found = FindLineWord(text);
    if (found.kind == LineWord::Kind::Nothing) return line;
    const std::string_view word = text.substr(found.start, found.end - found.start);
    line.wordEnd = static_cast<int>(found.end) + 1;
    if (found.kind == LineWord::Kind::Assignment) {
        line.kind = LineDispatch::Kind::Assignment;
        line.variable = word.size() > 1 ? VariableSlot(word[1]) : nullptr;
        std::size_t value = found.end + 1;  // behind the blank that ends the word
        bool sawEquals = false;
        while (value < text.size() && (text[value] == ' ' || text[value] == '=')) {
            sawEquals = sawEquals || text[value] == '=';
            ++value;
        }
        if (sawEquals) line.valueStart = static_cast<int>(value) + 1;
        return line;
    }
    line.command = FindKeyword(language_.commands, word, keywordScratch_);
    line.kind = line.command != nullptr ? LineDispatch::Kind::Command : LineDispatch::Kind::Unknown;
    return line;
}

std::string_view Interpreter::LineWordOf(std::int32_t index) const {
    const auto at = static_cast<std::size_t>(index);
    const std::string_view text = at < ScriptLines.size() ? ScriptLines[at] : std::string_view();
    const LineWord found = FindLineWord(text);
    return text.substr(found.start, found.end - found.start);
}

std::string Interpreter::CommandWordOf(std::int32_t index) const {
    std::string word(LineWordOf(index));
    UpperCase(word);
    return word;
}

}  // namespace corvane

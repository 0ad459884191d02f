// Variables: the assignment statement, AssignValue, PARSE with ParseFields, and SHIFT.
#include <functional>

#include "interp/commands.h"
#include "interp/interpreter.h"
#include "interp/small_copy.h"

namespace corvane {
namespace {

// The command word of an assignment line: the variable it names.
std::string_view TargetWord(std::string_view line) {
    const std::size_t front = std::min(line.find_first_not_of(' '), line.size());
    const std::size_t blank = line.find(' ', front);
    return line.substr(front, blank == std::string_view::npos ? blank : blank - front);
}

}  // namespace

// A line whose command word starts with "%": the word names the target (variable, or none
// when the word names no variable), then blanks and at least one "=" lead to the value.
void Interpreter::RunAssignment(LineDispatch& line) {
    if (line.valueStart == 0) {
        Fail(RunErrorCode::AssignmentWithoutEquals, [&] {
            return "no \"=\" behind " +
                   Quoted(TargetWord(ScriptLines[static_cast<std::size_t>(CurrentLine)]));
        });
        return;
    }
    if (line.scan != nullptr && line.scan->shortcut != nullptr && check_ != nullptr) [[unlikely]] {
        CheckInPlace(line);
        return;
    }
    AssignLineValue(line);
}

void Interpreter::AssignLineValue(LineDispatch& line) {
    StartRunningLine(line, line.valueStart);
    if (line.variable == nullptr) {
        NextArgView();
        Fail(RunErrorCode::BadAssignmentTarget, [&] {
            return Quoted(TargetWord(ScriptLines[static_cast<std::size_t>(CurrentLine)])) +
                   " is no variable";
        });
        return;
    }
    AssignArgument(*line.variable);
}

// Under the check of the templates, the work in place runs on a copy of the variable, then
// the line runs the usual way and must leave the variable and OK as the work in place did.
void Interpreter::CheckInPlace(LineDispatch& line) {
    std::string variable = *line.variable;
    const bool numberValid = NumberValid;
    const bool inPlace = line.scan->shortcut->inPlace(*this, variable);
    const bool validInPlace = NumberValid;
    NumberValid = numberValid;
    AssignLineValue(line);
    if (inPlace)
        CompareShortcut("the work in place",
                        variable == *line.variable && validInPlace == NumberValid);
}

// Gives the variable the next argument: appended to the variable's own text when the
// argument begins with it, or taken over when it was put together and is long, so that a
// value is not copied again.
void Interpreter::AssignArgument(std::string& variable) {
    if (onTemplate_ && AppendsInPlace(&variable)) {
        if (check_ != nullptr) [[unlikely]] {
            CheckedRead(ReadKind::Append);
        } else {
            AppendInPlace(variable);
        }
        return;
    }
    takeOverTarget_ =
        onTemplate_ && check_ == nullptr && TakesOverItself(&variable) ? &variable : nullptr;
    const std::string_view value = NextArgView();
    takeOverTarget_ = nullptr;
    if (onTemplate_ && commandArgument_ != nullptr && value.data() == commandArgument_->data() &&
        value.size() == commandArgument_->size() && WorthTakingOver(value)) {
        variable.swap(*commandArgument_);
        return;
    }
    SetVariable(variable, value);
}

void Interpreter::SetVariable(std::string& variable, std::string_view value) {
    // The value is the variable's whole text at most, never a part of it; a counter mostly
    // keeps its length: then nothing but the characters changes.
    if (variable.size() != value.size()) variable.resize(value.size());
    MoveBytes(variable.data(), value.data(), value.size());
}

void Interpreter::AssignValue(std::string_view name, std::string_view value) {
    if (!name.empty() && name.front() == '%') {
        std::string* slot = name.size() > 1 ? VariableSlot(name[1]) : nullptr;
        if (slot == nullptr) {
            Fail(RunErrorCode::BadAssignmentTarget,
                 [&] { return Quoted(name) + " is no variable"; });
            return;
        }
        SetVariable(*slot, value);
        return;
    }
    // Before the dialog exists other targets are skipped.
    if (DialogExists && Controls != nullptr && !Controls->SetControlValue(name, std::string(value)))
        Fail(RunErrorCode::BadAssignmentTarget,
             [&] { return Quoted(name) + " is no variable and no control that takes a value"; });
}

void ForEachField(std::string text, char separator,
                  const std::function<bool(std::string_view)>& take) {
    std::size_t front = 0;  // the rest of the text begins here
    do {
        while (front < text.size() && text[front] == ' ')
            ++front;
        if (front >= text.size()) return;
        std::size_t end = front;  // index of the character that ends the field
        if (text[front] == '"') {
            // A quoted field may hold separators and blanks; what follows the closing quote
            // up to the next separator belongs to it as well.
            text.erase(front, 1);
            const std::size_t close = text.find('"', front);
            if (close != std::string::npos) {
                text.erase(close, 1);
                end = close;
            }
        }
        while (end < text.size() && text[end] != separator)
            ++end;
        if (!take(std::string_view(text).substr(front, end - front))) return;
        front = end + 1;
    } while (front < text.size());
}

void Interpreter::ParseFields(const std::string& text, std::string targets, char separator) {
    UpperCase(targets);
    std::size_t targetFront = 0;  // the rest of the target list begins here
    ForEachField(text, separator, [&](std::string_view field) {
        const std::size_t semicolon = targets.find(';', targetFront);
        const std::size_t targetEnd = semicolon == std::string::npos ? targets.size() : semicolon;
        const std::string_view target =
            std::string_view(targets).substr(targetFront, targetEnd - targetFront);
        targetFront = semicolon == std::string::npos ? targets.size() : semicolon + 1;
        if (!target.empty()) AssignValue(target, field);
        return targetFront < targets.size();
    });
}

void CommandParse(Interpreter& in) {
    const std::string targets = in.RequireArg();
    if (in.Failed()) return;
    const std::string text = in.NextArg();
    in.ParseFields(text, targets, in.FieldSep);
}

void CommandShift(Interpreter& in) {
    for (std::size_t i = 0; i + 1 < 9; ++i)
        in.Variables[i] = std::move(in.Variables[i + 1]);
    in.Variables[8].clear();
}

}  // namespace corvane

// Run-time errors as handlers set them with Fail, and the line that reports the one that
// ended the run: its number, its line, the command or function that refused and what.
#include "interp/interpreter.h"
#include "interp/keyword_table.h"

namespace corvane {
namespace {

// "WHERE: what", or "what" alone when nothing is named.
std::string Described(std::string where, const std::string& what) {
    constexpr std::size_t kWhereShown = 40;  // an unknown word may be long
    if (where.empty()) return what;
    if (where.size() > kWhereShown) where = where.substr(0, kWhereShown) + "...";
    return Printable(where) + ": " + what;
}

}  // namespace

void Interpreter::Fail(RunErrorCode code, std::string_view what) {
    Fail(code, {}, what);
}

void Interpreter::Fail(RunErrorCode code, std::string_view where, std::string_view what) {
    // The run stops after a failing line, so an error already set is this line's: the
    // first is kept, as what fails later mostly follows from it (INFO of an empty result).
    if (RunError == 0 || failure_.number != RunError) {
        failure_.earlier.clear();
    } else if (failure_.earlier.empty()) {
        failure_.earlier = "error " + std::to_string(failure_.number) + " (" +
                           Described(failure_.where, failure_.what) + ")";
    }
    RunError = ErrorNumber(code);
    failure_.number = RunError;
    failure_.what = what.empty() ? RunErrorMeaning(RunError) : what;
    if (!where.empty()) {
        failure_.where = where;
    } else {
        failure_.where = callDepth_ > 0 ? RunningFunctionName() : RunningCommandName();
    }
}

void Interpreter::FailUnknownOperation(std::string_view command, std::string_view word) {
    Fail(RunErrorCode::UnknownWord,
         [&] { return Quoted(word) + " is no " + std::string(command) + " operation"; });
}

void Interpreter::FailWithoutParenthesis(std::string_view rest) {
    Fail(RunErrorCode::CallWithoutParenthesis, "no \"(\" behind " + Quoted(rest));
}

void Interpreter::FailUnknownFunction(std::string_view name) {
    std::string called = "@" + std::string(name);
    UpperCase(called);
    Fail(RunErrorCode::UnknownFunction, called, "unknown function");
}

// The function being evaluated, "@" and its name as the function table spells it.
std::string Interpreter::RunningFunctionName() const {
    const KeywordEntry* function = callFrames_[static_cast<std::size_t>(callDepth_ - 1)].function;
    std::string name = "@" + std::string(function != nullptr ? function->keyword : ExternalName);
    UpperCase(name);
    return name;
}

// The command of the line the loop is running, as the command table spells it.
std::string Interpreter::RunningCommandName() const {
    const auto index = static_cast<std::size_t>(CurrentLine);
    if (CurrentLine < 0 || index >= dispatch_.size() || dispatch_[index] == nullptr) return {};
    const LineDispatch& line = *dispatch_[index];
    switch (line.kind) {
        case LineDispatch::Kind::Command:
        case LineDispatch::Kind::Jump:
            return std::string(line.command->keyword);
        case LineDispatch::Kind::Assignment:
            return "assignment";
        case LineDispatch::Kind::Unknown:
            return CommandWordOf(CurrentLine);
        default:
            return {};
    }
}

// "error 14 at line 12 (DIALOG CREATE: "BUTON" is no control type): <the line>" for the
// error that ended the run (the loop has counted its line already).
std::string Interpreter::ErrorReport() const {
    std::string described;
    if (failure_.number == RunError) {
        described = Described(failure_.where, failure_.what);
        if (!failure_.earlier.empty()) described += ", after " + failure_.earlier;
    } else {
        described = RunErrorMeaning(RunError);  // set without Fail: the number says what it can
    }
    return "error " + std::to_string(RunError) + " at line " + std::to_string(CurrentLine) + " (" +
           described + ")" + LineShown(CurrentLine - 1);
}

// "unexpected error at line 5 (reason): <the line>": an exception ended the run while the
// line of that index ran (or was about to run, in the message step before it).
std::string Interpreter::UnexpectedErrorReport(std::string_view reason) const {
    std::string report = "unexpected error at line " + std::to_string(CurrentLine + 1);
    if (!reason.empty()) report += " (" + Printable(reason) + ")";
    return report + LineShown(CurrentLine);
}

// ": <the line's text>" for a script line of that index, nothing for any other; a very long
// line is cut, so that the report stays a line to read.
std::string Interpreter::LineShown(std::int32_t index) const {
    constexpr std::size_t kLineShown = 200;
    const auto line = static_cast<std::size_t>(index);
    if (index < 0 || line >= ScriptLines.size()) return {};
    const std::string_view text = ScriptLines[line];
    if (text.size() <= kLineShown) return ": " + Printable(text);
    return ": " + Printable(text.substr(0, kLineShown)) + "...";
}

}  // namespace corvane

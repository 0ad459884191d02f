// The function evaluator of the text scan: finds the call's name and "(", selects the
// function, lets it read its own arguments from the line and replaces the call text by its
// result; and what the evaluation of calls on templates shares with it.
#include <algorithm>

#include "base/conversions.h"
#include "interp/interpreter.h"
#include "interp/scan_check.h"

namespace corvane {
// Position of the "(" that opens the call whose "@" is at atPos, in the text scan; not
// less than LineLength when the line holds no usable one. The character right behind the
// "@" always belongs to the name.
int Interpreter::FindCallParenthesis(int atPos) const {
    const int from = atPos + 2;
    if (from > LineLength()) return from;
    // Call names are short: a plain walk finds the "(" sooner than a general search. It
    // stops at the NUL behind the line, or at one inside it, which it steps over.
    const char* const text = LineText.data();
    const char* const end = text + LineText.size();
    const char* c = text + (from - 1);
    for (;;) {
        while (*c != '(' && *c != '\0')
            ++c;
        if (*c == '(' || c == end) break;
        ++c;
    }
    return c == end ? LineLength() : static_cast<int>(c - text) + 1;
}

void Interpreter::EvaluateCall() {
    const int atPos = ScanPos;
    const int open = FindCallParenthesis(atPos);
    if (open >= LineLength()) {
        const int from = atPos - 1;  // the "@" and the rest of the line
        FailWithoutParenthesis(
            {LineText.data() + from, static_cast<std::size_t>(LineLength() - from)});
        ScanPos = open;
        return;
    }
    const std::string_view name(LineText.data() + atPos,
                                static_cast<std::size_t>(open - atPos - 1));
    const KeywordEntry* function = FindKeyword(language_.functions, name, keywordScratch_);
    std::string& result = EnterCall(function);
    ScanPos = open;
    const std::size_t mark = arguments_.Mark();
    RunFunction(function, name);
    arguments_.Release(mark);
    const auto callSize = static_cast<std::size_t>(std::min(ScanPos, LineLength()) - atPos + 1);
    LineText.Replace(static_cast<std::size_t>(atPos - 1), callSize, result);
    ScanPos = atPos + static_cast<int>(result.size()) - 1;
    --callDepth_;
}

std::string_view Interpreter::TextFuncArg() {
    // Steps over the "(" or "," that ended the previous read; a ")" is never stepped over,
    // so every read after the list is closed gives the empty text.
    if (ScanPos <= LineLength() && At(ScanPos) != ')') ++ScanPos;
    const auto [start, end] = ScanArgument(true);
    // Kept apart, since the reads after it may move the line's text.
    std::string& argument = arguments_.Take();
    argument.assign(TextBetween(start, end));
    return argument;
}

std::string& Interpreter::EnterCall(const KeywordEntry* function) {
    if (callDepth_ == kMaxCallDepth) throw UnexpectedError("function calls nested too deeply");
    CallFrame& frame = callFrames_[static_cast<std::size_t>(callDepth_++)];
    frame.result.clear();
    frame.function = function;
    return frame.result;
}

void Interpreter::RunFunction(const KeywordEntry* function, std::string_view name) {
    if (check_ != nullptr) [[unlikely]] {
        check_->Call(function, name);
        return;
    }
    CallFunction(function, name);
}

// The name is read before the function reads its arguments, which may move the line.
void Interpreter::CallFunction(const KeywordEntry* function, std::string_view name) {
    if (function != nullptr) {
        function->handler(*this);
    } else if (EqualsIgnoringCase(name, ExternalName)) {
        External.CallExternalFunction(*this);
    } else {
        FailUnknownFunction(name);
    }
}

std::string_view Interpreter::CheckedRead(ReadKind kind) {
    return check_->Read(kind);
}

std::string Interpreter::FuncArg() {
    return std::string(FuncArgView());
}

std::string Interpreter::FuncArgOr(std::string_view fallback) {
    std::string argument = FuncArg();
    if (argument.empty()) argument.assign(fallback);
    return argument;
}

std::int32_t Interpreter::FuncIntArg() {
    return IntFromText(FuncArgView());
}

std::int32_t Interpreter::IntFromText(std::string_view text) {
    const std::int32_t value = ToInt(text);
    NumberValid = value != kInvalidNumber;
    return value;
}

void Interpreter::AppendField(std::string_view value) {
    std::string& result = CallResult();
    if (!result.empty()) result += FieldSep;
    result += value;
}

}  // namespace corvane

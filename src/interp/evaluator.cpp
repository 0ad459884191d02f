// The function evaluator: finds the call's name and "(", selects the function, lets it read
// its own arguments from the line and replaces the call text by its result.
#include <algorithm>

#include "base/conversions.h"
#include "interp/interpreter.h"

namespace corvane {
// Position of the "(" that opens the call whose "@" is at atPos; 0 when the line holds no
// usable one. The character right behind the "@" always belongs to the name.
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

CallSite* Interpreter::KnownCallSite(int atPos) {
    if (loaded_ == nullptr) return nullptr;
    const int tail = LineLength() - atPos;
    for (CallSite& site : loaded_->calls) {
        if (site.tail == tail) return &site;
    }
    return nullptr;
}

void Interpreter::RememberCallSite(int atPos, int nameSize, const KeywordEntry* function) {
    if (loaded_ == nullptr) return;
    CallSite& site = loaded_->calls[loaded_->nextCall];
    loaded_->nextCall = static_cast<unsigned char>((loaded_->nextCall + 1) % loaded_->calls.size());
    site = {LineLength() - atPos, nameSize, function};
}

void Interpreter::EvaluateCall() {
    const int atPos = ScanPos;
    const CallSite* site = KnownCallSite(atPos);
    const int open = site != nullptr ? atPos + site->nameSize + 1 : FindCallParenthesis(atPos);
    if (open >= LineLength()) {
        // atPos is taken by value: a reference would keep it in memory on every call.
        Fail(RunErrorCode::CallWithoutParenthesis, [this, atPos] {
            const int from = atPos - 1;  // the "@" and the rest of the line
            return "no \"(\" behind " +
                   Quoted({LineText.data() + from, static_cast<std::size_t>(LineLength() - from)});
        });
        ScanPos = open;
        return;
    }
    if (callDepth_ == kMaxCallDepth) throw UnexpectedError("function calls nested too deeply");
    ++callDepth_;
    CallFrame& frame = callFrames_[static_cast<std::size_t>(callDepth_ - 1)];
    frame.result.clear();
    const std::string_view name(LineText.data() + atPos,
                                static_cast<std::size_t>(open - atPos - 1));
    const KeywordEntry* function = nullptr;
    if (site != nullptr) {
        function = site->function;
    } else {
        function = FindKeyword(language_.functions, name, keywordScratch_);
        RememberCallSite(atPos, static_cast<int>(name.size()), function);
    }
    frame.function = function;
    ScanPos = open;
    answerCount_ = -1;
    if (function != nullptr) {
        function->handler(*this);
    } else if (EqualsIgnoringCase(name, ExternalName)) {
        External.CallExternalFunction(*this);
    } else {
        FailUnknownFunction(name);
    }
    const auto callSize = static_cast<std::size_t>(std::min(ScanPos, LineLength()) - atPos + 1);
    if (answerCount_ >= 0) {
        LineText.ReplaceByPart(static_cast<std::size_t>(atPos - 1), callSize,
                               static_cast<std::size_t>(answerPos_ - 1),
                               static_cast<std::size_t>(answerCount_));
        ScanPos = atPos + answerCount_ - 1;
        answerCount_ = -1;
    } else {
        const std::string& result = CallResult();
        LineText.Replace(static_cast<std::size_t>(atPos - 1), callSize, result);
        ScanPos = atPos + static_cast<int>(result.size()) - 1;
    }
    --callDepth_;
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
    return IntFromText(ArgText(FuncArgSpan()));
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

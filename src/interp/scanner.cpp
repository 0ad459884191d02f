// Argument scanning: one comma-separated argument at a time, with quotes removed and
// variables and function calls expanded in place in the working copy of the line.
#include "interp/interpreter.h"

namespace corvane {

namespace {
constexpr char kBlank = ' ';
constexpr char kQuote = '"';
}  // namespace

// Removes the quote at ScanPos and steps over the quoted text, leaving ScanPos on its last
// character; nothing inside the quotes is expanded.
void Interpreter::SkipQuotedText() {
    DeleteText(ScanPos, 1);
    while (ScanPos < LineLength() && At(ScanPos) != kQuote)
        ++ScanPos;
    if (ScanPos <= LineLength() && At(ScanPos) == kQuote) {
        DeleteText(ScanPos, 1);
        --ScanPos;
    }
}

// The end of an argument that stopped at stop: one blank typed just before the stop is
// dropped. A blank that came from quoted text or an inserted value is kept.
int Interpreter::ArgumentEnd(int stop, int lastTypedBlank) const {
    return (lastTypedBlank != 0 && lastTypedBlank == stop - 1) ? lastTypedBlank : stop;
}

std::string Interpreter::NextArg() {
    if (ScanPos > LineLength()) return {};
    while (ScanPos < LineLength() && At(ScanPos) == kBlank)
        ++ScanPos;
    const int start = ScanPos;
    int lastTypedBlank = 0;
    char c = At(ScanPos);
    while (ScanPos <= LineLength() && c != ',') {
        if (c == kBlank) {
            lastTypedBlank = ScanPos;
        } else if (c == kQuote) {
            SkipQuotedText();
        } else if (c == '%') {
            ExpandVariable();
        } else if (c == '@') {
            EvaluateCall();
        }
        ++ScanPos;
        if (ScanPos <= LineLength()) c = At(ScanPos);
    }
    const int stop = ScanPos;
    std::string argument(ArgText({start, ArgumentEnd(stop, lastTypedBlank)}));
    if (stop <= LineLength() && At(stop) == ',') ScanPos = stop + 1;
    return argument;
}

std::string Interpreter::NextArgOr(std::string_view fallback) {
    std::string argument = NextArg();
    if (argument.empty()) argument.assign(fallback);
    return argument;
}

std::string Interpreter::RequireArg() {
    std::string argument = NextArg();
    if (argument.empty()) RunError = 2;
    return argument;
}

int Interpreter::MatchKeyword(const std::string& word, std::string_view packed) {
    if (word.empty()) {
        RunError = 2;
        return -1;
    }
    std::string upper = word;
    UpperCase(upper);
    return FirstPosition(packed, upper);
}

std::string* Interpreter::VariableSlot(char name) {
    const char upper = UpperCase(name);
    if (upper >= '1' && upper <= '9') return &Variables[static_cast<std::size_t>(upper - '1')];
    if (upper >= 'A' && upper <= 'Z') return &Variables[static_cast<std::size_t>(upper - 'A' + 9)];
    return nullptr;
}

const std::string* Interpreter::VariableFor(char name) {
    return name == '0' ? &ScriptPath : VariableSlot(name);
}

void Interpreter::ExpandVariable() {
    if (ScanPos >= LineLength()) return;
    const std::string* value = VariableFor(At(ScanPos + 1));
    if (value == nullptr) return;
    LineText.replace(static_cast<std::size_t>(ScanPos - 1), 2, *value);
    ScanPos += static_cast<int>(value->size()) - 1;
}

}  // namespace corvane

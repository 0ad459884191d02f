// Argument scanning: one comma-separated argument at a time, with quotes removed and
// variables and function calls expanded in place in the working copy of the line.
#include "interp/interpreter.h"

#include <array>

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

namespace {

// The characters an argument scan stops at: blank, quote, "%", "@" and ",", and for
// function arguments also ")"; also NUL, which closes the line's text (one inside the line
// is plain text). Every other character is plain text and is stepped over.
enum : unsigned char { kStopsArgument = 1, kStopsFunctionArgument = 2 };

constexpr std::array<unsigned char, 256> MakeStopTable() {
    std::array<unsigned char, 256> table{};
    for (const char c : {' ', '"', '%', '@', ',', '\0'}) {
        table[static_cast<unsigned char>(c)] = kStopsArgument | kStopsFunctionArgument;
    }
    table[static_cast<unsigned char>(')')] = kStopsFunctionArgument;
    return table;
}

constexpr std::array<unsigned char, 256> kStopTable = MakeStopTable();

}  // namespace

// The position of the first character at or behind pos that stops the scan; the NUL behind
// the line's end stops it there.
int Interpreter::SkipPlainText(int pos, unsigned char stops) const {
    const char* const text = LineText.data();
    const char* c = text + (pos - 1);
    while ((kStopTable[static_cast<unsigned char>(*c)] & stops) == 0)
        ++c;
    return static_cast<int>(c - text) + 1;
}

ArgSpan Interpreter::ScanArgument(bool parenthesisEnds) {
    while (ScanPos < LineLength() && At(ScanPos) == kBlank)
        ++ScanPos;
    const int start = ScanPos;
    int lastTypedBlank = 0;
    const unsigned char stops = parenthesisEnds ? kStopsFunctionArgument : kStopsArgument;
    for (;;) {
        if (ScanPos > LineLength()) break;
        ScanPos = SkipPlainText(ScanPos, stops);
        // The line's last character is examined too, so that a call left unclosed keeps
        // all of its last argument.
        if (ScanPos > LineLength()) break;
        const char c = At(ScanPos);
        if (c == ',' || c == ')') break;
        switch (c) {
            case '\0':
                break;
            case kBlank:
                lastTypedBlank = ScanPos;
                break;
            case kQuote:
                SkipQuotedText();
                break;
            case '%':
                ExpandVariable();
                break;
            default:
                EvaluateCall();
                break;
        }
        ++ScanPos;
    }
    return {start, ArgumentEnd(ScanPos, lastTypedBlank)};
}

std::string_view Interpreter::NextArgView() {
    if (ScanPos > LineLength()) return {};
    const std::string_view argument = ArgText(ScanArgument(false));
    if (ScanPos <= LineLength() && At(ScanPos) == ',') ++ScanPos;
    return argument;
}

std::string Interpreter::NextArg() {
    return std::string(NextArgView());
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
    ReplaceText(ScanPos, 2, *value);
    ScanPos += static_cast<int>(value->size()) - 1;
}

}  // namespace corvane

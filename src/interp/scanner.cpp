// The text scan: one comma-separated argument at a time, with quotes removed and variables
// and function calls expanded in place in the working copy of the line.
//
// Every script line that the line loop runs is read on its template (template_scan.cpp):
// that is the one reading of a script line. The text scan reads only what has no template:
//  - each script line a second time while the templates are checked (CORVANE_SCAN_CHECK=1,
//    scan_check.h): the rules written out character by character are what the templates are
//    held to, so the check stays a test of the templates and of nothing else;
//  - a line past the run's script lines, when the run ended while a handler waited and took
//    them with it: every read then gives the empty text;
//  - a text that is no script line, put in with SetLineText (the unit tests of the rules).
// A change to the rules of a line is made in both readings, and the scan check shows where
// they differ.
#include "interp/interpreter.h"

#include <algorithm>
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

// What an argument scan does at each character: most are plain text and stepped over. NUL
// closes the line's text (one inside the line is plain text); "," ends an argument, and
// ")" ends a function argument too.
enum class Stop : unsigned char { None, End, Nul, Blank, Quote, Variable, Call };

constexpr std::array<Stop, 256> MakeStopTable(bool parenthesisEnds) {
    std::array<Stop, 256> table{};
    table[static_cast<unsigned char>(',')] = Stop::End;
    if (parenthesisEnds) table[static_cast<unsigned char>(')')] = Stop::End;
    table[0] = Stop::Nul;
    table[static_cast<unsigned char>(kBlank)] = Stop::Blank;
    table[static_cast<unsigned char>(kQuote)] = Stop::Quote;
    table[static_cast<unsigned char>('%')] = Stop::Variable;
    table[static_cast<unsigned char>('@')] = Stop::Call;
    return table;
}

constexpr std::array<Stop, 256> kArgumentStops = MakeStopTable(false);
constexpr std::array<Stop, 256> kFunctionArgumentStops = MakeStopTable(true);

}  // namespace

std::string* Interpreter::VariableSlot(char name) {
    const std::uint8_t slot = ReferenceSlot(name);
    return slot == 0 || slot == kNoSlot ? nullptr : &Variables[slot - 1u];
}

const std::string* Interpreter::VariableFor(char name) {
    const std::uint8_t slot = ReferenceSlot(name);
    return slot == kNoSlot ? nullptr : &VariableOfSlot(slot);
}

// Inline in the scan: it runs for every variable the script reads.
[[gnu::always_inline]] inline void Interpreter::ExpandVariable() {
    if (ScanPos >= LineLength()) return;
    const std::string* value = VariableFor(At(ScanPos + 1));
    if (value == nullptr) return;
    ReplaceText(ScanPos, 2, *value);
    ScanPos += static_cast<int>(value->size()) - 1;
}

std::pair<int, int> Interpreter::ScanArgument(bool parenthesisEnds) {
    while (ScanPos < LineLength() && At(ScanPos) == kBlank)
        ++ScanPos;
    const int start = ScanPos;
    int lastTypedBlank = 0;
    const std::array<Stop, 256>& stops = parenthesisEnds ? kFunctionArgumentStops : kArgumentStops;
    // The line's last character is examined too, so that a call left unclosed keeps all of
    // its last argument; the NUL behind it ends the scan.
    while (ScanPos <= LineLength()) {
        const char* const text = LineText.data();
        const char* c = text + (ScanPos - 1);
        Stop stop;
        while ((stop = stops[static_cast<unsigned char>(*c)]) == Stop::None)
            ++c;
        ScanPos = static_cast<int>(c - text) + 1;
        if (stop == Stop::End || ScanPos > LineLength()) break;
        switch (stop) {
            case Stop::Blank:
                lastTypedBlank = ScanPos;
                break;
            case Stop::Quote:
                SkipQuotedText();
                break;
            case Stop::Variable:
                ExpandVariable();
                break;
            case Stop::Call:
                EvaluateCall();
                break;
            default:
                break;
        }
        ++ScanPos;
    }
    return {start, ArgumentEnd(ScanPos, lastTypedBlank)};
}

std::string_view Interpreter::TextNextArg() {
    if (ScanPos > LineLength()) return {};
    const auto [start, end] = ScanArgument(false);
    const std::string_view argument = TextBetween(start, end);
    if (ScanPos <= LineLength() && At(ScanPos) == ',') ++ScanPos;
    return argument;
}

std::string_view Interpreter::TextBetween(int start, int end) const {
    const int first = std::max(start, 1);
    const int last = std::min(end, LineLength() + 1);
    if (last <= first) return {};
    return {LineText.data() + (first - 1), static_cast<std::size_t>(last - first)};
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
    if (argument.empty()) Fail(RunErrorCode::EmptyArgument, "a required argument is empty");
    return argument;
}

int Interpreter::MatchKeyword(const std::string& word, std::string_view packed) {
    if (word.empty()) {
        Fail(RunErrorCode::EmptyArgument, "the operation word is empty");
        return -1;
    }
    std::string upper = word;
    UpperCase(upper);
    return FirstPosition(packed, upper);
}

}  // namespace corvane

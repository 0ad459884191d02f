#include "check/line_scan.h"

#include <algorithm>
#include <vector>

#include "check/nearest_word.h"
#include "interp/interpreter.h"
#include "keywords/function_table.h"

namespace corvane::check {
namespace {

using Kind = LineToken::Kind;
constexpr std::size_t kNone = std::string::npos;

const std::vector<std::string_view>& FunctionNames() {
    static const std::vector<std::string_view> names = KeywordNames(FunctionGroups());
    return names;
}

}  // namespace

LineScanner::LineScanner(std::string_view line, std::size_t start, std::size_t lineIndex,
                         bool externalLibrary, std::vector<Finding>& findings)
    : line_(CompileLine(line, static_cast<std::uint32_t>(start))),
      lineIndex_(lineIndex),
      external_(externalLibrary),
      findings_(findings),
      cursor_(line_.TokenAt(static_cast<std::uint32_t>(start))) {}

ScannedArgument LineScanner::NextArg() {
    moreFollow_ = false;
    const std::size_t size = line_.text.size();
    if (AtEnd()) return {size, size, true, {}};
    ScannedArgument argument = ScanArgument(false);
    if (At(Kind::Comma)) {
        ++cursor_;
        moreFollow_ = true;
    }
    return argument;
}

ScannedArgument LineScanner::FuncArg() {
    // Steps over the "(" or "," that ended the previous read, never over a ")".
    if (!AtEnd() && !At(Kind::Close)) ++cursor_;
    return ScanArgument(true);
}

ScannedArgument LineScanner::ScanArgument(bool parenthesisEnds) {
    // Blanks before the argument are skipped, but not the line's last character.
    const std::size_t last = line_.text.size() - 1;
    while (At(Kind::Blank) && Piece().start < last)
        ++cursor_;
    ScannedArgument argument;
    argument.start = Piece().start;
    std::size_t typedBlankEnd = kNone;  // the text's size right behind the last typed blank
    for (;;) {
        const LineToken& piece = Piece();
        if (piece.kind == Kind::End || piece.kind == Kind::Comma ||
            (parenthesisEnds && piece.kind == Kind::Close))
            break;
        if (piece.kind == Kind::Quote) {
            ScanQuoted(argument);
        } else if (piece.kind == Kind::Variable) {
            argument.constant = false;
            typedBlankEnd = kNone;
            ++cursor_;
        } else if (piece.kind == Kind::Call) {
            argument.constant = false;
            typedBlankEnd = kNone;
            ScanCall();
        } else {
            // Plain text, a blank, or a parenthesis that is plain text here.
            argument.text.append(line_.Chars(piece.start, piece.size));
            if (piece.kind == Kind::Blank) typedBlankEnd = argument.text.size();
            ++cursor_;
        }
    }
    argument.stop = Piece().start;
    // One blank typed just before the stop is not part of the argument.
    if (typedBlankEnd == argument.text.size()) argument.text.pop_back();
    if (!argument.constant) argument.text.clear();
    return argument;
}

// The quoted text is plain text; without a closing quote it runs to the end of the line.
void LineScanner::ScanQuoted(ScannedArgument& argument) {
    const LineToken& quote = Piece();
    const std::string_view quoted = line_.QuotedText(cursor_);
    argument.text.append(quoted);
    cursor_ = quote.link;
    if (quote.start + 1 + quoted.size() >= line_.text.size()) {
        Report(quote.start, Severity::Warning,
               "this double quote is never closed: the argument takes the rest of the line");
    }
}

void LineScanner::ScanCall() {
    const CallPiece& call = line_.calls[Piece().link];
    const std::size_t at = call.at;
    if (depth_ >= kMaxCallDepth) {
        Report(at, Severity::Error,
               "function calls nested more than " + std::to_string(kMaxCallDepth) +
                   " deep end the run with an unexpected error");
        cursor_ = line_.end;
        unclosedTold_ = true;  // the calls around it do not run out for want of a ")"
        return;
    }
    if (call.open == CallPiece::kNoParenthesis) {
        Report(at, Severity::Error,
               "\"@\" starts a function call, but no \"(\" follows on the line (quote the "
               "\"@\" to write it as text)");
        cursor_ = line_.end;
        return;
    }
    const std::uint32_t nameStart = call.at + 1;
    const std::string_view name = line_.Chars(nameStart, line_.tokens[call.open].start - nameStart);
    std::string scratch;
    const KeywordEntry* function = FindFunction(name, scratch);
    cursor_ = call.open;
    if (function != nullptr) {
        ReadCallArguments(*function, at);
        return;
    }
    if (external_) {
        Report(at, Severity::Warning,
               "\"" + std::string(name) +
                   "\" selects no function; it works only if the library that EXTERNAL loads "
                   "names it");
        ReadCallArguments({name, nullptr, kAnyArguments}, at);
        return;
    }
    std::string message = "\"" + std::string(name) + "\" selects no function";
    const std::string_view nearest = NearestWord(name, FunctionNames());
    if (!nearest.empty()) message += "; did you mean " + std::string(nearest) + "?";
    Report(at, Severity::Error, message);
    failed_ = true;
    ++cursor_;  // the runtime removes the call up to its "(" and scans on behind it
}

// Reads the call's arguments as its function does, then goes on behind what the call took
// from the line: up to its ")", or to the comma behind the last argument it read.
void LineScanner::ReadCallArguments(const KeywordEntry& function, std::size_t at) {
    const std::string_view name = function.keyword;
    const int count = function.arguments;
    ++depth_;
    if (count == kAnyArguments) {
        do {
            FuncArg();
        } while (At(Kind::Comma));
    } else {
        int given = 0;  // arguments written before the call's ")"
        for (int i = 0; i < count; ++i) {
            const bool closed = At(Kind::Close);
            const ScannedArgument argument = FuncArg();
            const bool written = i > 0 || !argument.constant || !argument.text.empty();
            if (!closed && written) given = i + 1;
        }
        if (given < function.required && !failed_) {
            Report(at, Severity::Error,
                   std::string(name) + " needs " + Arguments(function.required) +
                       "; this call gives " + std::to_string(given) +
                       ", and the run stops with an error");
        }
    }
    --depth_;
    if (failed_) {
        // What follows a certain error on the line says nothing the run would get to.
    } else if (At(Kind::Comma)) {
        Report(Piece().start, Severity::Warning,
               std::string(name) + " reads " + Arguments(count) +
                   "; the text from here on stays in the line as text");
    } else if (AtEnd() && !unclosedTold_) {
        // Calls around this one lack their ")" too: one word about it is enough.
        unclosedTold_ = true;
        Report(at, Severity::Warning,
               "the call of " + std::string(name) + " has no \")\": it takes the rest of the line");
    }
    // The call takes its ")" or the comma it stopped at.
    if (!AtEnd()) ++cursor_;
}

void LineScanner::Report(std::size_t at, Severity severity, std::string message) {
    findings_.push_back({lineIndex_, at, severity, std::move(message)});
}

}  // namespace corvane::check

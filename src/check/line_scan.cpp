#include "check/line_scan.h"

#include <algorithm>
#include <vector>

#include "check/nearest_word.h"
#include "interp/interpreter.h"
#include "keywords/function_table.h"

namespace corvane::check {
namespace {

constexpr std::size_t kNone = std::string::npos;

bool NamesVariable(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

const std::vector<std::string_view>& FunctionNames() {
    static const std::vector<std::string_view> names = KeywordNames(FunctionGroups());
    return names;
}

}  // namespace

ScannedArgument LineScanner::NextArg() {
    moreFollow_ = false;
    if (pos_ >= line_.size()) return {line_.size(), line_.size(), true, {}};
    ScannedArgument argument = ScanArgument(false);
    if (pos_ < line_.size() && line_[pos_] == ',') {
        ++pos_;
        moreFollow_ = true;
    }
    return argument;
}

ScannedArgument LineScanner::FuncArg() {
    // Steps over the "(" or "," that ended the previous read, never over a ")".
    if (pos_ < line_.size() && line_[pos_] != ')') ++pos_;
    return ScanArgument(true);
}

ScannedArgument LineScanner::ScanArgument(bool parenthesisEnds) {
    const std::size_t size = line_.size();
    while (pos_ + 1 < size && line_[pos_] == ' ')
        ++pos_;
    ScannedArgument argument;
    argument.start = pos_;
    std::size_t typedBlankEnd = kNone;  // the text's size right behind the last typed blank
    while (pos_ < size) {
        const char c = line_[pos_];
        if (c == ',' || (parenthesisEnds && c == ')')) break;
        if (c == '"') {
            ScanQuoted(argument);
        } else if (c == '%' && pos_ + 1 < size && NamesVariable(line_[pos_ + 1])) {
            argument.constant = false;
            typedBlankEnd = kNone;
            pos_ += 2;
        } else if (c == '@') {
            argument.constant = false;
            typedBlankEnd = kNone;
            ScanCall();
        } else {
            argument.text.push_back(c);
            if (c == ' ') typedBlankEnd = argument.text.size();
            ++pos_;
        }
    }
    argument.stop = std::min(pos_, size);
    // One blank typed just before the stop is not part of the argument.
    if (typedBlankEnd == argument.text.size()) argument.text.pop_back();
    if (!argument.constant) argument.text.clear();
    return argument;
}

// The quoted text is plain text; without a closing quote it runs to the end of the line.
void LineScanner::ScanQuoted(ScannedArgument& argument) {
    const std::size_t open = pos_;
    const std::size_t close = line_.find('"', open + 1);
    const std::size_t end = close == kNone ? line_.size() : close;
    argument.text.append(line_.substr(open + 1, end - open - 1));
    pos_ = close == kNone ? line_.size() : close + 1;
    if (close == kNone) {
        Report(open, Severity::Warning,
               "this double quote is never closed: the argument takes the rest of the line");
    }
}

void LineScanner::ScanCall() {
    const std::size_t at = pos_;
    const std::size_t size = line_.size();
    if (depth_ >= kMaxCallDepth) {
        Report(at, Severity::Error,
               "function calls nested more than " + std::to_string(kMaxCallDepth) +
                   " deep end the run with an unexpected error");
        pos_ = size;
        unclosedTold_ = true;  // the calls around it do not run out for want of a ")"
        return;
    }
    // The character right behind the "@" always belongs to the name, even a "(".
    const std::size_t open = at + 2 < size ? line_.find('(', at + 2) : kNone;
    if (open == kNone || open + 1 >= size) {
        Report(at, Severity::Error,
               "\"@\" starts a function call, but no \"(\" follows on the line (quote the "
               "\"@\" to write it as text)");
        pos_ = size;
        return;
    }
    const std::string_view name = line_.substr(at + 1, open - at - 1);
    std::string scratch;
    const KeywordEntry* function = FindFunction(name, scratch);
    pos_ = open;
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
    pos_ = open + 1;  // the runtime removes the call up to its "(" and scans on behind it
}

// Reads the call's arguments as its function does, then goes on behind what the call took
// from the line: up to its ")", or to the comma behind the last argument it read.
void LineScanner::ReadCallArguments(const KeywordEntry& function, std::size_t at) {
    const std::size_t size = line_.size();
    const std::string_view name = function.keyword;
    const int count = function.arguments;
    ++depth_;
    if (count == kAnyArguments) {
        do {
            FuncArg();
        } while (pos_ < size && line_[pos_] == ',');
    } else {
        int given = 0;  // arguments written before the call's ")"
        for (int i = 0; i < count; ++i) {
            const bool closed = pos_ < size && line_[pos_] == ')';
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
    } else if (pos_ < size && line_[pos_] == ',') {
        Report(pos_, Severity::Warning,
               std::string(name) + " reads " + Arguments(count) +
                   "; the text from here on stays in the line as text");
    } else if (pos_ >= size && !unclosedTold_) {
        // Calls around this one lack their ")" too: one word about it is enough.
        unclosedTold_ = true;
        Report(at, Severity::Warning,
               "the call of " + std::string(name) + " has no \")\": it takes the rest of the line");
    }
    pos_ = std::min(pos_, size - 1) + 1;
}

void LineScanner::Report(std::size_t at, Severity severity, std::string message) {
    findings_.push_back({lineIndex_, at, severity, std::move(message)});
}

}  // namespace corvane::check

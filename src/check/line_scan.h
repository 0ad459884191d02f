#pragma once
// Scanning a script line's arguments without running anything, on the line's template
// (interp/line_template.h), the reading the runtime runs the line on: quotes, variables and
// function calls are the pieces the runtime meets, and a call reads as many arguments as its
// function does. What the runtime would insert (a variable's value, a call's result) is
// unknown here, but it is never scanned again, so the line's structure is the same whatever
// it is.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check/findings.h"
#include "interp/line_template.h"

namespace corvane::check {

struct ScannedArgument {
    std::size_t start = 0;  // 0-based index of its first character (leading blanks skipped)
    std::size_t stop = 0;   // 0-based index of what ended it: a comma, a ")" or the line's end
    // Without variables and calls its text is known: the text the command gets.
    bool constant = true;
    std::string text;  // when constant
};

class LineScanner {
public:
    // Reads from a 0-based index: behind a command word, the index of the blank after it;
    // an assignment's value; 0 for a line that goes on with the items of DIALOG CREATE.
    // externalLibrary: the script loads a library, whose command and function names are
    // known only when it runs.
    LineScanner(std::string_view line, std::size_t start, std::size_t lineIndex,
                bool externalLibrary, std::vector<Finding>& findings);

    bool AtEnd() const { return cursor_ == line_.end; }
    // The 0-based index the scan is at.
    std::size_t Position() const { return Piece().start; }
    // Whether the last argument read ended at a comma, so that more follow.
    bool MoreFollow() const { return moreFollow_; }
    // Whether the line holds a fault the run certainly stops on (an unknown function), so
    // that counts of its arguments would only mislead.
    bool Failed() const { return failed_; }

    // The next argument of a command, as the runtime's NextArg reads it.
    ScannedArgument NextArg();

private:
    const LineToken& Piece() const { return line_.tokens[cursor_]; }
    bool At(LineToken::Kind kind) const { return Piece().kind == kind; }
    ScannedArgument ScanArgument(bool parenthesisEnds);
    ScannedArgument FuncArg();
    void ScanQuoted(ScannedArgument& argument);
    void ScanCall();
    void ReadCallArguments(const KeywordEntry& function, std::size_t at);
    void Report(std::size_t at, Severity severity, std::string message);

    LineTemplate line_;
    std::size_t lineIndex_;
    bool external_;
    std::vector<Finding>& findings_;
    std::uint32_t cursor_ = 0;  // the piece the scan is at
    bool moreFollow_ = false;
    int depth_ = 0;  // calls nested at the scan position
    bool unclosedTold_ = false;
    bool failed_ = false;
};

}  // namespace corvane::check

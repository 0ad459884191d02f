#pragma once
// A script line compiled for the argument scanner: the pieces that the scan of its text
// meets, worked out once. The scan only ever examines characters of the line itself (what
// it inserts, it steps over), so a cursor over these pieces meets exactly what the scan of
// the text meets, wherever a read starts and however many arguments a function reads.
// Running the line then assembles each argument from literal spans, variable values and
// call results, instead of editing a copy of the line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interp/keyword_table.h"

namespace corvane {

inline constexpr std::uint8_t kNoSlot = 0xFF;

// One piece of the line. Each character the scan treats specially is a piece of its own,
// so that every place a read can start or stop begins a piece; the characters between
// them form Text pieces.
struct LineToken {
    enum class Kind : std::uint8_t {
        End,       // behind the last character
        Text,      // plain characters
        Blank,     // one blank
        Comma,     // ends an argument
        Open,      // "(": plain text to the scan, the start of a call's arguments
        Close,     // ")": ends a function's argument, plain text to a command's
        Quote,     // a double quote and the text up to the next one (or the line's end)
        Variable,  // "%" and a variable's name
        Call,      // "@"
    };
    Kind kind = Kind::End;
    std::uint8_t slot = 0;    // Variable: 0 for %0, 1 to 35 for %1 to %Z
    std::uint32_t start = 0;  // index of its first character
    union {
        std::uint32_t size = 0;  // its characters (Quote and Call: see link)
        std::uint32_t link;      // Quote: the piece behind its closing quote; Call: its CallPiece
    };
};

// A function call met at an "@": its name runs up to the first "(" two characters or more
// behind the "@"; without one that is not the line's last character, the call fails
// (error 8). The function the name selects is looked up the first time the call runs.
struct CallPiece {
    static constexpr std::uint32_t kNoParenthesis = UINT32_MAX;
    std::uint32_t at = 0;                    // index of the "@"
    std::uint32_t open = kNoParenthesis;     // the Open piece of its "("
    bool resolved = false;                   // function holds the lookup's answer
    const KeywordEntry* function = nullptr;  // the built-in function, or none
};

struct LineTemplate {
    // The line, viewed in the script's text: the interpreter keeps that text while any of its
    // templates lives, also when the run ends while the line runs.
    std::string_view text;
    std::vector<LineToken> tokens;  // in the order of the line, closed by an End piece
    std::vector<CallPiece> calls;
    std::uint32_t end = 0;  // index of the End piece
    // Where the reads of the line loop start: the piece of the blank behind the command word,
    // and of an assignment's value.
    std::uint32_t wordToken = 0;
    std::uint32_t valueToken = 0;
    // With a test as the shortcut (below): the piece of the first of the call's two
    // arguments; the second is two pieces behind it.
    std::uint32_t testArguments = 0;
    // The variable an assignment's value begins with when the rest of the line refers to it
    // no more, so that the value is that variable's text with more appended: kNoSlot when not.
    std::uint8_t appendSlot = kNoSlot;
    // The variable an assignment's value begins with a call of when the call's first argument
    // is that variable alone and the rest of the line refers to it no more, so that the call
    // may take the variable's text over for its result: kNoSlot when not.
    std::uint8_t takeOverSlot = kNoSlot;
    // The function whose shortcut may run the line, or none: its work in place when its call
    // is all of an assignment's value and its one argument is the assigned variable alone
    // (`%N = @SUCC(%N)`); its test when its call is a command's whole first argument with
    // two arguments of one variable or one plain text each (`UNTIL @EQUAL(%N,100)`).
    const KeywordEntry* shortcut = nullptr;

    // The piece that begins at a character index of the line (its length: End).
    std::uint32_t TokenAt(std::uint32_t index) const;
    // True when the argument that a read starting at the piece would take holds no variable
    // and no call, so that it reads the same text every time.
    bool ConstantArgument(std::uint32_t from) const;
    // True when the pieces from index on hold a reference to the variable of that slot.
    bool ReferencesAfter(std::uint32_t from, std::uint8_t slot) const;
    // The characters of a span inside the line.
    std::string_view Chars(std::uint32_t start, std::uint32_t size) const {
        return {text.data() + start, size};
    }
    // The text between the double quote of the Quote piece of that index and the next one,
    // or the line's end. Behind a closed quote, the piece before the link is the closing
    // Quote; an open quote links to the End piece, and the piece before that is a Quote only
    // when it is the open one.
    std::string_view QuotedText(std::uint32_t quote) const {
        const LineToken& open = tokens[quote];
        const std::uint32_t before = open.link - 1;
        const bool closed = before != quote && tokens[before].kind == LineToken::Kind::Quote;
        const auto close = closed ? tokens[before].start : static_cast<std::uint32_t>(text.size());
        return Chars(open.start + 1, close - open.start - 1);
    }
};

// Compiles a line. A read may also start at the character of index split (an assignment's
// value), which then begins a piece.
LineTemplate CompileLine(std::string_view line, std::uint32_t split);

// The variable slot a character names in a reference ("0" for %0, then %1 to %9 and %A to %Z
// in either case as 1 to 35), or kNoSlot.
std::uint8_t ReferenceSlot(char name);

}  // namespace corvane

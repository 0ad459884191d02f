#pragma once
// The run-time error numbers: what a script's error box shows and what the console runtime
// exits with. Each has one name here; handlers set them with Interpreter::Fail.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace corvane {

enum class RunErrorCode : std::int32_t {
    UnknownCommand = 1,           // the command word selects no command
    EmptyArgument = 2,            // a required argument, operation word or message is empty
    StyleDefinedTwice = 3,        // a named dialog style is defined a second time
    BadList = 4,                  // a list argument names no usable list; an unknown LIST word
    BadAssignmentTarget = 5,      // an assignment or PARSE target is no variable or control
    AssignmentWithoutEquals = 6,  // a "%" line has no "=" behind the variable
    UnknownFunction = 7,          // the name behind "@" selects no function
    CallWithoutParenthesis = 8,   // no "(" behind a function name on the line
    BlockNotClosed = 9,           // no ELSE or END closes an IF or ELSE block
    NestedTooDeeply = 10,         // more than seven nested GOSUBs or REPEATs
    EmptyFunctionArgument = 11,   // a required function argument is empty
    LabelNotFound = 12,           // a GOTO or GOSUB label does not exist
    BadArgumentValue = 13,        // an argument value is not valid for its command or function
    UnknownWord = 14,             // an operation, item type, root or colour word selects nothing
    UntilWithoutRepeat = 15,      // UNTIL without an open REPEAT
    BadItemWord = 16,             // a dialog item's word is neither a style nor one of its words
    DialogExists = 17,            // DIALOG CREATE while the dialog exists
    ListIndexOutOfRange = 19,     // a list index or pointer outside the list
    IconNotLoaded = 20,           // a TASKICON item's icon file cannot be loaded
    ControlNotMade = 21,          // a control cannot be made (its name is taken)
    NoDialog = 22,                // an operation needs the dialog and there is none
    BadControlName = 23,          // a control name is invalid, unknown, or of the wrong kind
    NotANumber = 25,              // an arithmetic argument is not a valid number
    ArithmeticFailed = 26,        // division by zero, overflow, a bad number format
    ExternalFaulted = 27,         // the external library failed inside a call
    ExternalNotLoaded = 28,       // EXTERNAL cannot load or start its library
};

constexpr std::int32_t ErrorNumber(RunErrorCode code) {
    return static_cast<std::int32_t>(code);
}

struct RunErrorInfo {
    RunErrorCode code;
    std::string_view name;     // the enumerator's name
    std::string_view meaning;  // what went wrong, when the place that set it says no more
};

// Every run-time error number in ascending order.
std::span<const RunErrorInfo> RunErrorTable();

// The meaning of an error number; a number outside the table came from an external library.
std::string_view RunErrorMeaning(std::int32_t number);

// A script's text fit for one line of a report: control characters but the tab written as
// escapes ("\r", "\x01").
std::string Printable(std::string_view text);
// An argument as a report quotes it: printable, in double quotes, cut after 40 characters.
std::string Quoted(std::string_view text);

}  // namespace corvane

/*
 * Keeps the text for each run-time error number and makes script text fit for reports. The table
 * is checked for order at compile time and searched by number at run time; Quoted cuts an argument
 * and passes it through Printable.
 */
#include "interp/run_errors.h"

#include <array>
#include <cstdio>

namespace corvane {
namespace {

using enum RunErrorCode;

// The numbers have gaps (18 and 24), so a position in the table is not an error number and lookups
// must compare codes. A new entry goes in at its number's place.
constexpr std::array kRunErrors{
    RunErrorInfo{UnknownCommand, "UnknownCommand", "unknown command"},
    RunErrorInfo{EmptyArgument, "EmptyArgument", "a required argument is empty"},
    RunErrorInfo{StyleDefinedTwice, "StyleDefinedTwice", "the style is defined twice"},
    RunErrorInfo{BadList, "BadList", "no such list"},
    RunErrorInfo{BadAssignmentTarget, "BadAssignmentTarget", "no variable or control to assign to"},
    RunErrorInfo{AssignmentWithoutEquals, "AssignmentWithoutEquals",
                 "no \"=\" behind the variable"},
    RunErrorInfo{UnknownFunction, "UnknownFunction", "unknown function"},
    RunErrorInfo{CallWithoutParenthesis, "CallWithoutParenthesis",
                 "no \"(\" behind the function name"},
    RunErrorInfo{BlockNotClosed, "BlockNotClosed", "no ELSE or END closes the block"},
    RunErrorInfo{NestedTooDeeply, "NestedTooDeeply", "nested more than 7 deep"},
    RunErrorInfo{EmptyFunctionArgument, "EmptyFunctionArgument", "a required argument is empty"},
    RunErrorInfo{LabelNotFound, "LabelNotFound", "no such label"},
    RunErrorInfo{BadArgumentValue, "BadArgumentValue", "an argument value is not valid"},
    RunErrorInfo{UnknownWord, "UnknownWord", "unknown word"},
    RunErrorInfo{UntilWithoutRepeat, "UntilWithoutRepeat", "UNTIL without REPEAT"},
    RunErrorInfo{BadItemWord, "BadItemWord", "the item's word is no style and none of its words"},
    RunErrorInfo{DialogExists, "DialogExists", "the dialog exists already"},
    RunErrorInfo{ListIndexOutOfRange, "ListIndexOutOfRange", "the index is outside the list"},
    RunErrorInfo{IconNotLoaded, "IconNotLoaded", "the icon cannot be loaded"},
    RunErrorInfo{ControlNotMade, "ControlNotMade", "the control cannot be made"},
    RunErrorInfo{NoDialog, "NoDialog", "there is no dialog"},
    RunErrorInfo{BadControlName, "BadControlName", "no such control"},
    RunErrorInfo{NotANumber, "NotANumber", "an argument is not a number"},
    RunErrorInfo{ArithmeticFailed, "ArithmeticFailed", "the arithmetic failed"},
    RunErrorInfo{ExternalFaulted, "ExternalFaulted", "the external library failed in a call"},
    RunErrorInfo{ExternalNotLoaded, "ExternalNotLoaded", "the external library cannot be loaded"},
};

// Equal neighbours fail as well, so a number entered twice stops the build just as a wrong order
// does.
constexpr bool Ascending() {
    for (std::size_t i = 1; i < kRunErrors.size(); ++i) {
        if (kRunErrors[i - 1].code >= kRunErrors[i].code) return false;
    }
    return true;
}
static_assert(Ascending());

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const RunErrorInfo> RunErrorTable() {
    return kRunErrors;
}

// 12 gives "no such label"; a number in a gap, such as 18, falls through to the external library's
// text, as does 0.
std::string_view RunErrorMeaning(std::int32_t number) {
    for (const RunErrorInfo& info : kRunErrors) {
        if (ErrorNumber(info.code) == number) return info.meaning;
    }
    return "status of the external library";
}

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, characters above 127 are negative and would pass for control
        // characters without this cast.
        const auto code = static_cast<unsigned char>(c);
        if (code >= 32) {
            out += c;
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            // Holds the backslash, "x", two hex digits and the NUL; code is below 32 here, so two
            // digits suffice and byte 1 becomes \x01.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", code);
            out += escape;
        }
    }
    return out;
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 40;
    // Length is measured and cut before escaping, so no escape is split, but the result can exceed
    // 40 characters: forty bytes of value 1 print as 160. Exactly 40 are shown whole; 41 lose the
    // last one to the dots.
    if (text.size() <= kShown) return "\"" + Printable(text) + "\"";
    return "\"" + Printable(text.substr(0, kShown)) + "...\"";
}

}  // namespace corvane

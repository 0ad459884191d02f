// Functions that work on texts alone and answer simple questions.
#include "functions/string_functions.h"

#include "base/conversions.h"
#include "interp/interpreter.h"

namespace corvane {
namespace {

// Yes is "1" and no is the empty text, so NOT can turn an answer round by testing for emptiness.
constexpr std::string_view kYes = "1";

// Sets the length first and then the character, so whatever the result held before is replaced in
// both cases.
void SetYesNo(Interpreter& in, bool yes) {
    std::string& result = in.CallResult();
    const std::size_t size = yes ? kYes.size() : 0;
    if (result.size() != size) result.resize(size);
    if (yes) result[0] = kYes.front();
}

// Keeps only the low eight bits, so codes above 127, such as the keystroke codes, fit in a char.
void SetCharacter(Interpreter& in, int code) {
    in.CallResult().assign(1, static_cast<char>(static_cast<unsigned char>(code)));
}

// Reads one argument that the function does not use.
void SkipArgument(Interpreter& in) {
    in.FuncArgView();
}

// Reads a text of at most nine digits after an optional minus sign, the numbers a counting
// loop compares: its value is exact, the same as the float comparison would read.
bool ReadShortInteger(std::string_view text, std::int32_t& value) {
    constexpr std::size_t kSafeDigits = 9;
    const bool negative = !text.empty() && text.front() == '-';
    const std::size_t first = negative ? 1 : 0;
    if (text.size() == first || text.size() - first > kSafeDigits) return false;
    std::int32_t magnitude = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        const auto digit = static_cast<unsigned>(text[i] - '0');
        if (digit > 9) return false;
        magnitude = magnitude * 10 + static_cast<std::int32_t>(digit);
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

// The digit word of a counter's text, one to eight digits without a leading zero; 0 for any
// other text. Of two counters the longer is the greater, and of one length the greater word.
std::uint64_t CounterWord(std::string_view text) {
    const bool leadingZero = text.size() > 1 && text.front() == '0';
    return leadingZero ? 0 : DigitWord(text);
}

// Reads a number that goes into a float comparison; a value too large to store ends the
// run as an unexpected error.
FloatText ReadComparable(std::string_view text, double& value) {
    const FloatText kind = ToFloat(text, value);
    if (kind == FloatText::OutOfRange) throw UnexpectedError("number too large to store");
    return kind;
}

// Text order: character codes after upper-casing; a leading part is the smaller.
bool TextGreater(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(UpperCase(a[i]));
        const auto y = static_cast<unsigned char>(UpperCase(b[i]));
        // The unsigned codes place characters above 127 after the ASCII letters.
        if (x != y) return x > y;
    }
    // Reached when the common part is equal: "ABC" is greater than "ab", but not the other way
    // round.
    return a.size() > b.size();
}

// Puts the text between a press code and a release code: SHIFT of "A" gives the codes 250, 65,
// 251.
void SetBetween(Interpreter& in, int pressed, int released) {
    const std::string_view text = in.FuncArgView();
    std::string& result = in.CallResult();
    result.assign(1, static_cast<char>(pressed));
    result += text;
    result += static_cast<char>(released);
}

// Out of line, so that the comparison of two counters saves no registers.
[[gnu::noinline]] int TestGreaterIntegers(std::string_view a, std::string_view b) {
    std::int32_t m = 0;
    std::int32_t n = 0;
    if (!ReadShortInteger(a, m) || !ReadShortInteger(b, n)) return kTestNeedsCall;
    return m > n ? 1 : 0;
}

}  // namespace

void FunctionLen(Interpreter& in) {
    IntToText(static_cast<std::int32_t>(in.FuncArgView().size()), in.CallResult());
}

void FunctionUpper(Interpreter& in) {
    in.CallResult() = in.FuncArgView();
    UpperCase(in.CallResult());
}

void FunctionTrim(Interpreter& in) {
    in.CallResult().assign(TrimControls(in.FuncArgView()));
}

// The script passes the sought text first, the reverse of the order FirstPositionIgnoringCase
// takes, so the two reads must not be swapped.
void FunctionPos(Interpreter& in) {
    const std::string_view needle = in.FuncArgView();
    const std::string_view haystack = in.FuncArgView();
    IntToText(FirstPositionIgnoringCase(haystack, needle), in.CallResult());
}

void FunctionSubstr(Interpreter& in) {
    const std::string_view text = in.FuncArgView();
    const std::int64_t first = ToInt(in.FuncArgOr("1"));
    std::int64_t last = ToInt(in.FuncArgOr("0"));
    const auto length = static_cast<std::int64_t>(text.size());
    if (last == 0) last = first;
    if (last < 0) last += length;
    const std::int64_t count = last - first + 1;
    const std::int64_t from = std::max<std::int64_t>(first, 1);
    if (first > last || from > length || count <= 0) return;
    const auto start = static_cast<std::size_t>(from - 1);
    const auto size = static_cast<std::size_t>(std::min(count, length - from + 1));
    std::string& result = in.CallResult();
    std::string* variable = in.TakeOverTarget(text);
    if (variable == nullptr) {
        result.assign(text.substr(start, size));
        return;
    }
    // The part is cut out of the variable's own text, which the assignment gets back.
    result.swap(*variable);
    result.resize(start + size);
    result.erase(0, start);
}

void FunctionAsc(Interpreter& in) {
    const std::string_view text = in.FuncArgView();
    if (text.empty()) {
        in.Fail(RunErrorCode::EmptyFunctionArgument, "the text is empty");
        return;
    }
    IntToText(static_cast<unsigned char>(text.front()), in.CallResult());
}

// The mask wraps larger numbers: 321 gives 65, "A".
void FunctionChr(Interpreter& in) {
    SetCharacter(in, in.FuncIntArg() & 0xFF);
}

// Pads with zeros to the wanted width but never cuts: 255 gives "00FF" at the default of 4, and
// 74565 gives all of "12345". Negative numbers appear as their 32-bit pattern, so -1 is
// "FFFFFFFF".
void FunctionHex(Interpreter& in) {
    const auto value = static_cast<std::uint32_t>(in.FuncIntArg());
    const std::int32_t digits = ToInt(in.FuncArgOr("4"));
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char text[8];
    int count = 0;
    std::uint32_t rest = value;
    // Fills the buffer from its end. Testing after the step gives 0 its one digit, and 32 bits
    // need at most the eight places.
    do {
        text[7 - count++] = kDigits[rest & 0xF];
        rest >>= 4;
    } while (rest != 0);
    std::string& result = in.CallResult();
    // A width outside 0 to 15 adds no padding. The digits are then appended to the result as it
    // stands, so it has to be empty on entry.
    if (digits >= 0 && digits <= 15 && digits > count)
        result.assign(static_cast<std::size_t>(digits - count), '0');
    result.append(text + 8 - count, static_cast<std::size_t>(count));
}

void FunctionCr(Interpreter& in) {
    SkipArgument(in);
    SetCharacter(in, '\r');
}

void FunctionEsc(Interpreter& in) {
    SkipArgument(in);
    SetCharacter(in, 27);
}

// Unlike CR and ESC, keeps its argument and adds the tab behind it.
void FunctionTab(Interpreter& in) {
    in.CallResult() = in.FuncArgView();
    in.CallResult() += '\t';
}

void FunctionNot(Interpreter& in) {
    SetYesNo(in, in.FuncArgView().empty());
}

void FunctionZero(Interpreter& in) {
    SetYesNo(in, in.FuncIntArg() == 0);
}

void FunctionEqual(Interpreter& in) {
    const std::string_view a = in.FuncArgView();
    const std::string_view b = in.FuncArgView();
    SetYesNo(in, TestEqual(a, b) == 1);
}

int TestEqual(std::string_view a, std::string_view b) {
    return EqualsIgnoringCase(a, b) ? 1 : 0;
}

int TestGreater(std::string_view a, std::string_view b) {
    const std::uint64_t x = CounterWord(a);
    const std::uint64_t y = CounterWord(b);
    if (x == 0 || y == 0) [[unlikely]]
        return TestGreaterIntegers(a, b);
    return (a.size() != b.size() ? a.size() > b.size() : x > y) ? 1 : 0;
}

void FunctionGreater(Interpreter& in) {
    const std::string_view a = in.FuncArgView();
    const std::string_view b = in.FuncArgView();
    if (b.empty()) {
        in.Fail(RunErrorCode::EmptyFunctionArgument, "argument 2 is empty");
        return;
    }
    const int integers = TestGreater(a, b);
    if (integers != kTestNeedsCall) {
        SetYesNo(in, integers == 1);
        return;
    }
    double x = 0;
    double y = 0;
    if (ReadComparable(a, x) == FloatText::Valid && ReadComparable(b, y) == FloatText::Valid) {
        SetYesNo(in, x > y);
    } else {
        SetYesNo(in, TextGreater(a, b));
    }
}

// Reports the flag that functions such as INPUT, MCI and VOLINFO leave behind, and does not reset
// it.
void FunctionOk(Interpreter& in) {
    SkipArgument(in);
    SetYesNo(in, in.NumberValid);
}

void FunctionShift(Interpreter& in) {
    SetBetween(in, 250, 251);
}

void FunctionCtrl(Interpreter& in) {
    SetBetween(in, 252, 253);
}

void FunctionAlt(Interpreter& in) {
    SetBetween(in, 254, 255);
}

// Turns a key name into one character code. F1 to F12 become 228 to 239, and the named keys follow
// from HOME at 240 to DEL at 249, just below the codes of SHIFT, CTRL and ALT.
void FunctionKey(Interpreter& in) {
    // Each name fills five characters, so dividing its position by 5 gives its index: END at 6
    // gives 1 and code 241. RIGHT needs no blank.
    static constexpr std::string_view kKeyNames =
        "HOME END  UP   DOWN LEFT RIGHTPGUP PGDN INS  DEL  ";
    // Set first, so that a rejected name leaves a space as the result.
    in.CallResult().assign(1, ' ');
    std::string name = in.FuncArg();
    UpperCase(name);
    std::int64_t code = 0;
    if (name.size() >= 2 && name.front() == 'F') {
        code = std::int64_t{ToInt(name.substr(1, 2))} + 227;
        // F13 would come out as 240, the code of HOME, so it is refused.
        if (code >= 240) code = 0;
    } else {
        code = 240 + FirstPosition(kKeyNames, name) / 5;
    }
    if (code <= 0) {
        in.Fail(RunErrorCode::BadArgumentValue, [&] { return Quoted(name) + " is no key name"; });
        return;
    }
    SetCharacter(in, static_cast<int>(code));
}

}  // namespace corvane

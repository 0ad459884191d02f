// Arithmetic: integers are signed 32-bit and wrap, floating-point values are 64-bit.
// Invalid arguments are error 25, failed operations error 26; both leave the result empty.
#include "functions/arithmetic.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "base/conversions.h"
#include "base/number_format.h"
#include "interp/interpreter.h"

namespace corvane {
namespace {

void FailNotANumber(Interpreter& in, std::string_view argument, std::string_view kind) {
    in.Fail(RunErrorCode::NotANumber,
            [&] { return Quoted(argument) + " is no " + std::string(kind); });
}

std::int32_t Wrap(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Reads the function's argument of that number (from 1) with FuncIntArg; error 25 when it is
// no integer. The report names the argument by its number: keeping its text at hand would
// cost every call that succeeds.
bool ReadInteger(Interpreter& in, std::int32_t& value, int number) {
    value = in.FuncIntArg();
    if (in.NumberValid) return true;
    in.Fail(RunErrorCode::NotANumber,
            [number] { return "argument " + std::to_string(number) + " is no integer"; });
    return false;
}

// Reads the integer arguments of a one- or two-argument function. A second argument is read
// only when the first was valid.
bool ReadIntegers(Interpreter& in, std::int32_t& a, std::int32_t* b) {
    return ReadInteger(in, a, 1) && (b == nullptr || ReadInteger(in, *b, 2));
}

void SetInteger(Interpreter& in, std::int64_t value) {
    IntToText(Wrap(value), in.CallResult());
}

using IntegerOperation = std::int64_t (*)(std::int64_t, std::int64_t);

void BinaryInteger(Interpreter& in, IntegerOperation operation) {
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (ReadIntegers(in, a, &b)) SetInteger(in, operation(a, b));
}

void UnaryInteger(Interpreter& in, std::int64_t step) {
    std::int32_t a = 0;
    if (ReadIntegers(in, a, nullptr)) SetInteger(in, a + step);
}

// Reads one number argument; error 25 when it is not valid. A value too large to store
// ends the run as an unexpected error.
bool ReadNumber(Interpreter& in, double& value) {
    const std::string argument = in.FuncArg();
    switch (ToFloat(argument, value)) {
        case FloatText::Valid:
            return true;
        case FloatText::OutOfRange:
            throw UnexpectedError("number too large to store");
        case FloatText::Invalid:
            break;
    }
    FailNotANumber(in, argument, "number");
    return false;
}

bool ReadNumbers(Interpreter& in, double& x, double* y) {
    in.NumberValid = ReadNumber(in, x) && (y == nullptr || ReadNumber(in, *y));
    return in.NumberValid;
}

void SetNumber(Interpreter& in, std::optional<double> z) {
    if (!z || !std::isfinite(*z)) {
        in.Fail(RunErrorCode::ArithmeticFailed, "the result is undefined or out of range");
        return;
    }
    in.CallResult() = FormatGeneral(*z, in.DecimalSeparator);
}

using FloatOperation = std::optional<double> (*)(double, double);

void BinaryFloat(Interpreter& in, FloatOperation operation) {
    double x = 0;
    double y = 0;
    if (ReadNumbers(in, x, &y)) SetNumber(in, operation(x, y));
}

void UnaryFloat(Interpreter& in, std::optional<double> (*operation)(double)) {
    double x = 0;
    if (ReadNumbers(in, x, nullptr)) SetNumber(in, operation(x));
}

// A counter that counts up on its digits: one to nine digits without a leading zero.
bool IsCounter(std::string_view digits) {
    return IsShortDigitText(digits) && (digits.front() != '0' || digits.size() == 1);
}

// Adds one to a counter's digits, without reading and writing the number.
void CountUpDigits(std::string& counter) {
    std::size_t pos = counter.size();
    while (pos > 0 && counter[pos - 1] == '9')
        counter[--pos] = '0';
    if (pos == 0) {
        counter.insert(counter.begin(), '1');
    } else {
        ++counter[pos - 1];
    }
}

// Counts a counter up into the result: counting loops spend their time on this. False for
// any other text.
bool CountUp(std::string_view digits, std::string& result) {
    if (!IsCounter(digits)) return false;
    result.clear();
    result.append(digits);  // no overlap to look for: the result is no argument
    CountUpDigits(result);
    return true;
}

}  // namespace

void FunctionNumeric(Interpreter& in) {
    double value = 0;
    if (ToFloat(in.FuncArg(), value) != FloatText::Invalid) in.CallResult() = "1";
}

void FunctionSum(Interpreter& in) {
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!ReadIntegers(in, a, &b)) return;
    std::int64_t sum = std::int64_t{a} + b;
    for (int number = 3; !in.ArgumentListClosed(); ++number) {
        std::int32_t next = 0;
        if (!ReadInteger(in, next, number)) return;
        sum = Wrap(sum) + std::int64_t{next};
    }
    SetInteger(in, sum);
}

void FunctionDiff(Interpreter& in) {
    BinaryInteger(in, [](std::int64_t a, std::int64_t b) { return a - b; });
}

void FunctionProd(Interpreter& in) {
    BinaryInteger(in, [](std::int64_t a, std::int64_t b) { return a * b; });
}

void FunctionDiv(Interpreter& in) {
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!ReadIntegers(in, a, &b)) return;
    if (b == 0 || (a == std::numeric_limits<std::int32_t>::min() && b == -1)) {
        in.Fail(RunErrorCode::ArithmeticFailed,
                b == 0 ? "division by zero" : "the quotient does not fit in 32 bits");
        return;
    }
    SetInteger(in, a / b);
}

void FunctionSucc(Interpreter& in) {
    const std::string_view number = in.FuncArgView();
    if (CountUp(number, in.CallResult())) {
        in.NumberValid = true;
        return;
    }
    const std::int32_t value = in.IntFromText(number);
    if (in.NumberValid) {
        SetInteger(in, std::int64_t{value} + 1);
    } else {
        FailNotANumber(in, number, "integer");
    }
}

bool CountUpInPlace(Interpreter& in, std::string& variable) {
    if (!IsCounter(variable)) return false;
    CountUpDigits(variable);
    in.NumberValid = true;
    return true;
}

void FunctionPred(Interpreter& in) {
    UnaryInteger(in, -1);
}

void FunctionFadd(Interpreter& in) {
    BinaryFloat(in, [](double x, double y) -> std::optional<double> { return x + y; });
}

void FunctionFsub(Interpreter& in) {
    BinaryFloat(in, [](double x, double y) -> std::optional<double> { return x - y; });
}

void FunctionFmul(Interpreter& in) {
    BinaryFloat(in, [](double x, double y) -> std::optional<double> { return x * y; });
}

void FunctionFdiv(Interpreter& in) {
    BinaryFloat(in, [](double x, double y) -> std::optional<double> {
        if (y == 0) return std::nullopt;
        return x / y;
    });
}

void FunctionFln(Interpreter& in) {
    UnaryFloat(in, [](double x) -> std::optional<double> {
        if (x <= 0) return std::nullopt;
        return std::log(x);
    });
}

void FunctionFexp(Interpreter& in) {
    UnaryFloat(in, [](double x) -> std::optional<double> { return std::exp(x); });
}

void FunctionFormat(Interpreter& in) {
    double x = 0;
    if (!ReadNumbers(in, x, nullptr)) return;
    const std::string format = in.FuncArg();
    const std::optional<std::string> text = FormatFixed(x, format, in.DecimalSeparator);
    if (!text) {
        in.Fail(RunErrorCode::ArithmeticFailed,
                [&] { return Quoted(format) + " is no number format"; });
        return;
    }
    in.CallResult() = *text;
}

}  // namespace corvane

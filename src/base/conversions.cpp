#include "base/conversions.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace corvane {
namespace {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a hexadecimal digit in either case, or -1 for any other character.
int HexDigitValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Decimal digits (the sign already taken off) within the 32-bit range, else kInvalidNumber.
std::int32_t DecimalValue(std::string_view digits, bool negative) {
    if (digits.empty()) return kInvalidNumber;
    constexpr std::int64_t kNegativeLimit = -std::int64_t{std::numeric_limits<std::int32_t>::min()};
    const std::int64_t limit = negative ? kNegativeLimit : kNegativeLimit - 1;
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        if (!IsDigit(c)) return kInvalidNumber;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return kInvalidNumber;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// Hexadecimal digits behind "$": leading zeros, then at most eight digits read as 32 signed bits.
std::int32_t HexValue(std::string_view digits) {
    if (digits.empty()) return kInvalidNumber;
    constexpr int kMaxSignificantDigits = 8;
    std::uint32_t bits = 0;
    int significantDigits = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) return kInvalidNumber;
        if (bits != 0 || digit != 0) ++significantDigits;
        if (significantDigits > kMaxSignificantDigits) return kInvalidNumber;
        bits = (bits << 4) | static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(bits);
}

// The parts of a text in the script's number notation, as views into that text.
struct NumberParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    std::string_view exponent;  // optional sign and digits; empty when there is no exponent
    std::string_view readable;  // the number as the standard reader takes it (no blanks, no "+")
};

// Takes the leading decimal digits off rest and returns them.
std::string_view TakeDigits(std::string_view& rest) {
    const auto count = static_cast<std::size_t>(
        std::find_if_not(rest.begin(), rest.end(), IsDigit) - rest.begin());
    const std::string_view digits = rest.substr(0, count);
    rest.remove_prefix(count);
    return digits;
}

// Splits a text into the parts of a number; false when the text is not one.
bool SplitNumber(std::string_view text, NumberParts& parts) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    std::string_view rest = text.substr(start);
    parts.readable = rest;
    if (rest.front() == '+' || rest.front() == '-') {
        parts.negative = rest.front() == '-';
        rest.remove_prefix(1);
        if (rest.empty()) return false;
        if (!parts.negative) parts.readable = rest;
    }
    parts.integerDigits = TakeDigits(rest);
    if (!rest.empty() && rest.front() == '.') {
        rest.remove_prefix(1);
        if (rest.empty()) return false;
        parts.fractionDigits = TakeDigits(rest);
    }
    if (!rest.empty() && (rest.front() == 'E' || rest.front() == 'e')) {
        rest.remove_prefix(1);
        parts.exponent = rest;
        if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) rest.remove_prefix(1);
        if (TakeDigits(rest).empty()) return false;
    }
    return rest.empty();
}

// The written exponent, held within a bound far beyond any exponent that matters.
std::int64_t BoundedExponent(std::string_view exponent) {
    constexpr std::int64_t kBound = std::int64_t{1} << 40;
    const bool negative = !exponent.empty() && exponent.front() == '-';
    if (!exponent.empty() && !IsDigit(exponent.front())) exponent.remove_prefix(1);
    std::int64_t magnitude = 0;
    for (const char c : exponent)
        magnitude = std::min(magnitude * 10 + (c - '0'), kBound);
    return negative ? -magnitude : magnitude;
}

// For a number whose value the reader could not hold: whether it is too large (rather than too
// small), judged by the power of ten of its first non-zero digit.
bool IsTooLarge(const NumberParts& parts) {
    const auto isNonZero = [](char c) { return c != '0'; };
    const auto& integer = parts.integerDigits;
    const auto firstInInteger = std::find_if(integer.begin(), integer.end(), isNonZero);
    std::int64_t power = 0;
    if (firstInInteger != integer.end()) {
        power = integer.end() - firstInInteger - 1;
    } else {
        const auto& fraction = parts.fractionDigits;
        power = -(std::find_if(fraction.begin(), fraction.end(), isNonZero) - fraction.begin()) - 1;
    }
    return power + BoundedExponent(parts.exponent) >= 0;
}

// "00" to "99", for writing two digits at once.
constexpr std::string_view kDigitPairs =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Four characters as a number, the first the highest.
std::uint64_t FourCharacters(const char* p) {
    const auto at = [p](int i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
    return at(0) << 24 | at(1) << 16 | at(2) << 8 | at(3);
}

// Reads a text of at most nine plain digits, which cannot leave the range; false for any
// other text.
bool ReadShortDigits(std::string_view text, std::int32_t& value) {
    if (!IsShortDigitText(text)) return false;
    std::int32_t digits = 0;
    for (const char c : text)
        digits = digits * 10 + (c - '0');
    value = digits;
    return true;
}

}  // namespace

bool IsShortDigitText(std::string_view text) {
    constexpr std::size_t kWordDigits = 8;
    if (text.size() <= kWordDigits) return DigitWord(text) != 0;
    return text.size() == kWordDigits + 1 && IsDigit(text.back()) &&
           DigitWord(text.substr(0, kWordDigits)) != 0;
}

// Four to eight characters are read as two windows of four that overlap, the first and the
// last four; fewer as the first, the middle and the last character, behind which the word
// is filled with "0"s. Either way the word's order is that of the texts of one length.
std::uint64_t DigitWord(std::string_view text) {
    const std::size_t size = text.size();
    const char* p = text.data();
    std::uint64_t word = 0;
    if (size >= 4 && size <= 8) {
        word = FourCharacters(p) << 32 | FourCharacters(p + size - 4);
    } else if (size >= 1 && size < 4) {
        const auto at = [p](std::size_t i) {
            return std::uint64_t{static_cast<unsigned char>(p[i])};
        };
        word = 0x3030303030000000u | at(0) << 16 | at(size / 2) << 8 | at(size - 1);
    } else {
        return 0;
    }
    // A byte is a digit when neither it, nor it less "0", nor it plus 0x46 has its top bit
    // set. A byte that is no digit sets a top bit itself before it can carry or borrow into
    // its neighbour, and digits neither carry nor borrow.
    constexpr std::uint64_t kZeros = 0x3030303030303030u;
    constexpr std::uint64_t kAboveNine = 0x4646464646464646u;
    constexpr std::uint64_t kTopBits = 0x8080808080808080u;
    const bool digits = ((word | (word - kZeros) | (word + kAboveNine)) & kTopBits) == 0;
    return digits ? word : 0;
}

std::int32_t ToInt(std::string_view text) {
    if (text.empty()) return 0;
    std::int32_t plain = 0;
    if (ReadShortDigits(text, plain)) return plain;
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return kInvalidNumber;
    const std::string_view number = text.substr(start);
    switch (number.front()) {
        case '$':
            return HexValue(number.substr(1));
        case '-':
            return DecimalValue(number.substr(1), true);
        case '+':
            return DecimalValue(number.substr(1), false);
        default:
            return DecimalValue(number, false);
    }
}

std::string IntToText(std::int32_t value) {
    std::string text;
    IntToText(value, text);
    return text;
}

void IntToText(std::int32_t value, std::string& out) {
    // Written from the last digits backwards, two at a time; the magnitude of the smallest
    // value fits too.
    char digits[std::numeric_limits<std::int32_t>::digits10 + 2];
    char* const end = std::end(digits);
    char* first = end;
    std::uint32_t magnitude =
        value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    while (magnitude >= 100) {
        const std::uint32_t pair = (magnitude % 100) * 2;
        magnitude /= 100;
        *--first = kDigitPairs[pair + 1];
        *--first = kDigitPairs[pair];
    }
    if (magnitude >= 10) {
        const std::uint32_t pair = magnitude * 2;
        *--first = kDigitPairs[pair + 1];
        *--first = kDigitPairs[pair];
    } else {
        *--first = static_cast<char>('0' + magnitude);
    }
    if (value < 0) *--first = '-';
    out.assign(first, end);
}

FloatText ToFloat(std::string_view text, double& value) {
    NumberParts parts;
    if (!SplitNumber(text, parts)) return FloatText::Invalid;
    const double zero = parts.negative ? -0.0 : 0.0;
    if (parts.integerDigits.empty() && parts.fractionDigits.empty()) {
        value = zero;  // no mantissa digits: the mantissa counts as 0
        return FloatText::Valid;
    }
    const char* end = parts.readable.data() + parts.readable.size();
    const std::from_chars_result read = std::from_chars(parts.readable.data(), end, value);
    if (read.ec == std::errc{}) return FloatText::Valid;
    if (IsTooLarge(parts)) return FloatText::OutOfRange;
    value = zero;  // below the smallest value a double holds
    return FloatText::Valid;
}

}  // namespace corvane

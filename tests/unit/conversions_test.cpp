#include "base/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace corvane {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct IntCase {
    std::string text;
    std::int32_t expected;
};

// Hexadecimal digits give a 32-bit pattern, so $80000000 is kMin and $FFFFFFFF is -1. Leading
// zeros do not count towards the eight digits allowed, and only blanks may come before the number.
TEST(ToInt, ReadsDecimalAndHexadecimalIntegers) {
    const IntCase cases[] = {
        {"", 0},
        {"0", 0},
        {"12", 12},
        {" 12", 12},
        {"   -7", -7},
        {"+5", 5},
        {"-0", 0},
        {"000000000000000000000012", 12},
        {"2147483647", kMax},
        {"-2147483648", kMin},
        {"-00000002147483648", kMin},
        {"$ff", 255},
        {"$FF", 255},
        {"$aBc", 0xABC},
        {" $10", 16},
        {"$0", 0},
        {"$0000000000", 0},
        {"$7FFFFFFF", kMax},
        {"$80000000", kMin},
        {"$FFFFFFFF", -1},
        {"$00000000FFFFFFFF", -1},
        {"$000012345678", 0x12345678},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToInt(c.text), c.expected) << '"' << c.text << '"';
}

// Decimal texts do not wrap: 2147483648 is refused although $80000000, the same bits, is accepted.
// A sign cannot be combined with $.
TEST(ToInt, GivesTheSentinelForAnythingElse) {
    const std::string cases[] = {
        " ",    // blanks only
        "12 ",  // nothing may follow, not even a blank
        "\t5",  // a tab is not a blank
        "1.5",         "1e3",  "12abc", "0x10",       "+",           "-",
        "+-5",         "--5",  "- 5",   "2147483648", "-2147483649", "99999999999999999999999",
        "$",           "$G",   "$ 1",   "$1 ",        "$-1",
        "$100000000",  // nine significant digits
        "$0123456789", "-$10", "+$10",  "$$1",
    };
    for (const auto& text : cases)
        EXPECT_EQ(ToInt(text), kInvalidNumber) << '"' << text << '"';
}

TEST(ToInt, TheSentinelReadsLikeAnInvalidText) {
    // The sentinel is itself a readable number, so a caller cannot tell this text from an invalid
    // one by the result alone.
    EXPECT_EQ(ToInt("-32767"), kInvalidNumber);
}

// Every character that is no digit, at every place of texts of one to ten characters.
TEST(DigitWord, TakesDigitsOnlyAndUpToEightOfThem) {
    for (std::size_t size = 1; size <= 10; ++size) {
        const std::string digits = std::string("9081726354").substr(0, size);
        EXPECT_EQ(DigitWord(digits) != 0, size <= 8) << digits;
        EXPECT_EQ(IsShortDigitText(digits), size <= 9) << digits;
        for (std::size_t at = 0; at < size; ++at) {
            for (int code = 0; code < 256; ++code) {
                if (code >= '0' && code <= '9') continue;
                std::string text = digits;
                text[at] = static_cast<char>(code);
                EXPECT_EQ(DigitWord(text), 0u) << size << " " << at << " " << code;
                EXPECT_FALSE(IsShortDigitText(text)) << size << " " << at << " " << code;
            }
        }
    }
    EXPECT_EQ(DigitWord(""), 0u);
    EXPECT_FALSE(IsShortDigitText(""));
}

TEST(DigitWord, OrdersTextsOfOneLengthAsTheirCharacters) {
    const std::string texts[] = {
        "0",        "5",        "9",        "10",       "19",       "91",      "100",
        "109",      "190",      "901",      "1000",     "1009",     "1090",    "9001",
        "99999",    "100000",   "999999",   "1000000",  "1000001",  "1999999", "9999999",
        "10000000", "10000001", "89999999", "90000000", "99999998", "99999999"};
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            if (a.size() != b.size()) continue;
            EXPECT_EQ(DigitWord(a) > DigitWord(b), a > b) << a << " " << b;
            EXPECT_EQ(DigitWord(a) == DigitWord(b), a == b) << a << " " << b;
        }
    }
}

TEST(IntToText, WritesPlainDecimal) {
    const IntCase cases[] = {
        {"0", 0}, {"7", 7}, {"-1", -1}, {"2147483647", kMax}, {"-2147483648", kMin},
    };
    // Longer than any result, so an overload that appended, or left the old tail in place, would
    // be noticed.
    std::string reused = "a much longer previous content";
    for (const auto& c : cases) {
        EXPECT_EQ(IntToText(c.expected), c.text);
        IntToText(c.expected, reused);
        EXPECT_EQ(reused, c.text);
        // The kMin row matters most here, since its magnitude 2147483648 does not fit in a
        // positive 32-bit integer.
        EXPECT_EQ(ToInt(c.text), c.expected);
    }
}

struct FloatCase {
    std::string text;
    FloatText kind;
    double value = 0;  // compared only for valid texts, sign of zero included
};

// Builds fractions so long that the digits alone lie far below the smallest double.
std::string Zeros(std::size_t count) {
    return std::string(count, '0');
}

// Range is judged on the complete number, not on digits or exponent alone: after 500 zeros the 1
// stands for 1e-501, and e501 makes it exactly 1, while 400 zeros and e800 give 1e399, which is
// too large. Results too small become a zero that keeps its sign and count as valid. Digits may be
// missing before an exponent ("e5" is 0), but "5." needs one after its point.
TEST(ToFloat, FollowsTheNumberNotation) {
    constexpr auto kValid = FloatText::Valid;
    constexpr auto kInvalid = FloatText::Invalid;
    constexpr auto kOutOfRange = FloatText::OutOfRange;
    const FloatCase cases[] = {
        {"12", kValid, 12},
        {"-1.5", kValid, -1.5},
        {".5", kValid, 0.5},
        {"-.5", kValid, -0.5},
        {"+5", kValid, 5},
        {"  7", kValid, 7},
        {"007", kValid, 7},
        {"0.1", kValid, 0.1},
        {"1.5e3", kValid, 1500},
        {"2E-7", kValid, 2e-7},
        {"1e+2", kValid, 100},
        {"5.e1", kValid, 50},
        {"e5", kValid, 0},
        {"E5", kValid, 0},
        {".e5", kValid, 0},
        {"-e5", kValid, -0.0},
        {"0e999999999999", kValid, 0},
        {"1.7976931348623157e308", kValid, std::numeric_limits<double>::max()},
        {"4.9406564584124654e-324", kValid, std::numeric_limits<double>::denorm_min()},
        {"1e-310", kValid, 1e-310},
        {"1e-400", kValid, 0},
        {"-1e-400", kValid, -0.0},
        {"100000e-400", kValid, 0},
        {"0." + Zeros(500) + "1e501", kValid, 1},
        {"0." + Zeros(400) + "1", kValid, 0},
        {"", kInvalid},
        {"   ", kInvalid},
        {"5.", kInvalid},
        {"1e", kInvalid},
        {"1e+", kInvalid},
        {"1e-", kInvalid},
        {"e", kInvalid},
        {".", kInvalid},
        {"+", kInvalid},
        {"-", kInvalid},
        {"-.", kInvalid},
        {"+-1", kInvalid},
        {"1,5", kInvalid},
        {"1 ", kInvalid},
        {"1. ", kInvalid},
        {"\t1", kInvalid},
        {"1.5.2", kInvalid},
        {"1e5.5", kInvalid},
        {"1e5e5", kInvalid},
        {"$10", kInvalid},
        {"0x10", kInvalid},
        {"inf", kInvalid},
        {"nan", kInvalid},
        {"1e999", kOutOfRange},
        {"-1e999", kOutOfRange},
        {"1.7976931348623159e308", kOutOfRange},
        {"1e99999999999999999999", kOutOfRange},
        {"0.0000001e400", kOutOfRange},
        {"0." + Zeros(400) + "1e800", kOutOfRange},
    };
    for (const auto& c : cases) {
        double value = 0;
        EXPECT_EQ(ToFloat(c.text, value), c.kind) << '"' << c.text << '"';
        // For the other kinds only the classification is fixed; what ToFloat leaves in value is
        // not tested.
        if (c.kind != kValid) continue;
        // Exact comparison without a tolerance, so the nearest double is required, down to the
        // smallest denormal.
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        // 0.0 == -0.0 holds, so the line above would not notice a lost minus in "-e5" or
        // "-1e-400".
        EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace corvane

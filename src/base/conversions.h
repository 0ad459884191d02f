#pragma once
// Conversions between texts and numbers shared by every function and command.
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

// The value ToInt gives for a text that is not an integer.
inline constexpr std::int32_t kInvalidNumber = -32767;

// A decimal integer (optional sign) or "$" and hexadecimal digits, after leading blanks,
// with nothing behind it; the empty text is 0; anything else is kInvalidNumber.
std::int32_t ToInt(std::string_view text);

// One to nine decimal digits and nothing else: a number that can be read, and counted up by
// one, without leaving the 32-bit range.
bool IsShortDigitText(std::string_view text);

// A text of one to eight decimal digits as one word of its characters, read in order, so
// that of two such texts of one length the later in character order has the greater word;
// 0 for any other text. Counting loops test their counters with it: it reads the text in
// two steps instead of one character at a time.
std::uint64_t DigitWord(std::string_view text);

// Plain decimal text of an integer.
std::string IntToText(std::int32_t value);
// Writes the decimal text of an integer into out (replacing its contents) without allocating
// when out already has room.
void IntToText(std::int32_t value, std::string& out);

enum class FloatText {
    Invalid,     // not a number in the script's notation
    Valid,       // a number; value holds it
    OutOfRange,  // a number whose value is beyond what a 64-bit floating-point value holds
};

// Reads a number written in decimal notation ("." as decimal point, optional exponent).
FloatText ToFloat(std::string_view text, double& value);

}  // namespace corvane

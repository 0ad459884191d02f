#include "base/number_format.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <iterator>

namespace corvane {
namespace {

constexpr int kHeldDigits = 18;     // significant digits every value is first turned into
constexpr int kGeneralDigits = 15;  // significant digits the general format shows
constexpr int kLowestFixedExponent = -3;
constexpr int kHighestFixedExponent = 15;
constexpr int kMaxDecimals = 18;
constexpr int kDefaultDecimals = 2;

// A value as significant decimal digits: +-0.d1d2...dn * 10^exponent, the first digit never "0".
// No digits at all is zero.
struct DecimalForm {
    bool negative = false;
    std::array<char, kHeldDigits> digits{};
    int count = 0;
    int exponent = 0;
};

// The value correctly rounded to 18 significant digits.
DecimalForm ToDecimalForm(double value) {
    assert(std::isfinite(value));
    DecimalForm form;
    if (value == 0) return form;
    form.negative = value < 0;
    // Written as "d.ddddddddddddddddde+x" (or "e-x"): 18 digits, then the exponent of the first.
    char text[32];
    const std::to_chars_result written =
        std::to_chars(std::begin(text), std::end(text), std::fabs(value),
                      std::chars_format::scientific, kHeldDigits - 1);
    form.digits[0] = text[0];
    std::copy_n(text + 2, kHeldDigits - 1, form.digits.begin() + 1);
    const char* exponentText = text + kHeldDigits + 2;
    if (*exponentText == '+') ++exponentText;
    std::from_chars(exponentText, written.ptr, form.exponent);
    ++form.exponent;
    form.count = kHeldDigits;
    return form;
}

// Adds one unit in the place of the last digit kept, carrying through nines; a carry out of
// the first digit (or a unit added to no digits at all) gives "1" one place higher.
void AddUnitInLastPlace(DecimalForm& form) {
    int position = form.count;
    while (position > 0 && form.digits[position - 1] == '9')
        --position;
    if (position == 0) {
        form.digits[0] = '1';
        form.count = 1;
        ++form.exponent;
        return;
    }
    ++form.digits[position - 1];
    form.count = position;  // the nines that turned into zeros are trailing zeros
}

// Keeps the first `kept` digits, rounding half away from zero on the digits dropped. kept may be
// 0 or negative when the place to round at lies above the first digit.
void RoundToDigits(DecimalForm& form, int kept) {
    if (kept >= form.count) return;
    const bool roundUp = kept >= 0 && form.digits[kept] >= '5';
    form.count = std::max(kept, 0);
    if (roundUp) AddUnitInLastPlace(form);
}

void TrimTrailingZeros(DecimalForm& form) {
    while (form.count > 0 && form.digits[form.count - 1] == '0')
        --form.count;
}

// The digit at a 0-based position counted from the first significant one; "0" outside them.
char DigitAt(const DecimalForm& form, int position) {
    return position >= 0 && position < form.count ? form.digits[position] : '0';
}

// Fixed notation with exactly `decimals` digits after the separator. The sign is written only
// when a non-zero digit is shown.
void AppendFixed(std::string& out, const DecimalForm& form, int decimals, char separator) {
    if (form.negative && form.count > 0) out += '-';
    if (form.exponent <= 0) out += '0';
    for (int position = 0; position < form.exponent; ++position)
        out += DigitAt(form, position);
    if (decimals == 0) return;
    out += separator;
    for (int position = form.exponent; position < form.exponent + decimals; ++position) {
        out += DigitAt(form, position);
    }
}

// Scientific notation "d.dddE-x" of a non-zero value: every digit held, no "+", no leading
// zeros in the exponent.
void AppendScientific(std::string& out, const DecimalForm& form, char separator) {
    if (form.negative) out += '-';
    out += form.digits[0];
    if (form.count > 1) {
        out += separator;
        out.append(form.digits.data() + 1, static_cast<std::size_t>(form.count - 1));
    }
    out += 'E';
    char exponent[8];
    const std::to_chars_result written =
        std::to_chars(std::begin(exponent), std::end(exponent), form.exponent - 1);
    out.append(exponent, written.ptr);
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsDigit);
}

// The number of decimals a format text [width][.decimals] asks for; nothing when the text does
// not have that form.
std::optional<int> DecimalsOfFormat(std::string_view formatText) {
    const auto point = formatText.find('.');
    if (!AllDigits(formatText.substr(0, point))) return std::nullopt;
    if (point == std::string_view::npos) return kDefaultDecimals;
    const std::string_view decimals = formatText.substr(point + 1);
    if (decimals.empty() || !AllDigits(decimals)) return std::nullopt;
    int count = 0;
    for (const char c : decimals)
        count = std::min(count * 10 + (c - '0'), kMaxDecimals + 1);
    return count <= kMaxDecimals ? count : kDefaultDecimals;
}

}  // namespace

std::string FormatGeneral(double value, char decimalSeparator) {
    DecimalForm form = ToDecimalForm(value);
    RoundToDigits(form, kGeneralDigits);
    TrimTrailingZeros(form);
    std::string text;
    // Zero has no digits and the exponent 0, so it comes out in fixed notation as "0".
    if (form.exponent >= kLowestFixedExponent && form.exponent <= kHighestFixedExponent) {
        AppendFixed(text, form, std::max(form.count - form.exponent, 0), decimalSeparator);
    } else {
        AppendScientific(text, form, decimalSeparator);
    }
    return text;
}

std::optional<std::string> FormatFixed(double value, std::string_view formatText,
                                       char decimalSeparator) {
    const std::optional<int> decimals = DecimalsOfFormat(formatText);
    if (!decimals) return std::nullopt;
    DecimalForm form = ToDecimalForm(value);
    std::string text;
    if (form.exponent > kHeldDigits) {
        // More integer digits than are held: the 18 digits in the general format's notation.
        TrimTrailingZeros(form);
        AppendScientific(text, form, decimalSeparator);
        return text;
    }
    RoundToDigits(form, form.exponent + *decimals);
    AppendFixed(text, form, *decimals, decimalSeparator);
    return text;
}

}  // namespace corvane

#pragma once
// Writing floating-point results: the general number format and FORMAT's fixed-point format.
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// The general number format: 18 significant digits, rounded half away from zero to 15,
// fixed notation for magnitudes from 0.0001 below 10^15, scientific otherwise.
// The value must be finite.
std::string FormatGeneral(double value, char decimalSeparator);

// FORMAT's fixed-point text for a format text of the form [width][.decimals];
// no result when the formatter rejects the format text. The value must be finite.
std::optional<std::string> FormatFixed(double value, std::string_view formatText,
                                       char decimalSeparator);

}  // namespace corvane

#include "base/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace corvane {
namespace {

struct GeneralCase {
    double value;
    const char* expected;
    char separator = '.';
};

TEST(FormatGeneral, WritesFifteenSignificantDigits) {
    const GeneralCase cases[] = {
        {2.5, "2.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {std::exp(1.0), "2.71828182845905"},
        {7, "7"},
        {100, "100"},
        {-2.5, "-2.5"},
        {123456.789, "123456.789"},
        {0, "0"},
        {-0.0, "0"},
        // Switch points between fixed and scientific notation.
        {0.0001, "0.0001"},
        {0.00009999, "9.999E-5"},
        {0.00001, "1E-5"},
        {0.001, "0.001"},
        {999999999999999, "999999999999999"},
        {1e14, "100000000000000"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {-1e20, "-1E20"},
        {-1.5e-7, "-1.5E-7"},
        {1234567890123456789.0, "1.23456789012346E18"},
        {std::numeric_limits<double>::max(), "1.79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        // Rounding carries that add a digit, some of them across the switch points.
        {999999999999999.5, "1E15"},
        {999999999999999.4, "999999999999999"},
        {9.999999999999996e20, "1E21"},
        {9.9999999999999996e-5, "0.0001"},
        {0.9999999999999999, "1"},
        // Half away from zero, also on exact ties.
        {100000000000000.5, "100000000000001"},
        {-100000000000000.5, "-100000000000001"},
        // The 18-digit form is 14.8426841806120500, so it rounds up even though the value
        // itself (14.84268418061204997...) lies below the half.
        {14.84268418061205, "14.8426841806121"},
        // The locale's decimal separator.
        {1.5, "1,5", ','},
        {-1.5e-7, "-1,5E-7", ','},
        {1e20, "1E20", ','},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value, c.separator), c.expected) << c.value;
    }
}

struct FixedCase {
    double value;
    const char* formatText;
    const char* expected;
    char separator = '.';
};

TEST(FormatFixed, WritesTheAskedDecimals) {
    const FixedCase cases[] = {
        {3.14159, ".2", "3.14"},
        {3.14159, "", "3.14"},
        {3.14159, "8.3", "3.142"},
        {3.14159, "5", "3.14"},
        {3.14159, "0", "3.14"},
        {2.5, ".0", "3"},
        {-2.5, ".0", "-3"},
        {0.5, ".0", "1"},
        {0.4, ".0", "0"},
        {99.5, ".0", "100"},
        {9.9999, ".2", "10.00"},
        {0.125, ".2", "0.13"},
        {0.005, ".2", "0.01"},
        {-0.005, ".2", "-0.01"},
        {0.0001, ".2", "0.00"},
        {1e-300, ".2", "0.00"},
        {0, ".2", "0.00"},
        {0, ".0", "0"},
        {-0.0, ".2", "0.00"},
        {-0.001, ".2", "0.00"},  // no sign when every digit shown is zero
        {123456.5, ".1", "123456.5"},
        {1234567.891, ".2", "1234567.89"},  // no grouping
        {-1234567.891, ".2", "-1234567.89"},
        {1.5, ".1", "1,5", ','},
        {1.5, ".0", "2", ','},
        // Number of decimals: up to 18, otherwise 2.
        {1, ".18", "1.000000000000000000"},
        {0.1, ".18", "0.100000000000000006"},
        {1, ".19", "1.00"},
        {1, ".00000000000000000003", "1.000"},
        {1, ".99999999999999999999", "1.00"},
        {5e-19, ".18", "0.000000000000000001"},
        {2.0 / 3, ".17", "0.66666666666666663"},
        {1, "99999999999999999999.1", "1.0"},
        // Eighteen digits before the point still in fixed notation, more in the general one.
        {999999999999999872.0, ".2", "999999999999999872.00"},
        {123456789012345678.0, ".0", "123456789012345680"},
        {1e18, ".2", "1E18"},
        {1e20, ".2", "1E20"},
        {-1e19, "", "-1E19"},
        {123456789012345678901.0, ".2", "1.23456789012345684E20"},
        {1.5e20, ".2", "1,5E20", ','},
        {-1.5e300, ".2", "-1.50000000000000008E300"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.formatText, c.separator), std::string(c.expected))
            << c.value << " with \"" << c.formatText << '"';
    }
}

TEST(FormatFixed, RejectsOtherFormatTexts) {
    const char* const cases[] = {
        "x",   ".",  "12.",  ".x",   "-5.2", "+.2", " .2", ".2 ",
        "*.2", ".*", "8.3f", ".2.3", "%.2f", "1e2", "5,2", ".-2",
    };
    for (const char* formatText : cases) {
        EXPECT_EQ(FormatFixed(3, formatText, '.'), std::nullopt) << '"' << formatText << '"';
    }
}

}  // namespace
}  // namespace corvane

// The tests that answer for a condition's call: where GREATER's test answers, it gives what
// comparing the numbers gives.
#include <gtest/gtest.h>

#include <string>

#include "functions/string_functions.h"
#include "interp/keyword_table.h"

namespace corvane {
namespace {

std::size_t Digits(const std::string& text) {
    return text.size() - (text.front() == '-' ? 1 : 0);
}

TEST(TestGreater, AnswersAsTheNumbersCompare) {
    const std::string texts[] = {"0",         "00",         "-0",         "7",         "007",
                                 "-3",        "-12",        "9",          "09",        "10",
                                 "99",        "100",        "101",        "110",       "12345678",
                                 "12345679",  "12354678",   "99999999",   "100000000", "999999999",
                                 "-99999999", "-999999999", "1000000000", "2147483647"};
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            const int answer = TestGreater(a, b);
            if (Digits(a) > 9 || Digits(b) > 9) continue;  // beyond the integers it reads
            ASSERT_NE(answer, kTestNeedsCall) << a << " " << b;
            EXPECT_EQ(answer == 1, std::stoll(a) > std::stoll(b)) << a << " " << b;
        }
    }
}

TEST(TestGreater, LeavesOtherTextsToTheCall) {
    const std::string others[] = {"", "1.5", "1a", "+1", " 1", "-", "1000000000"};
    for (const std::string& text : others) {
        EXPECT_EQ(TestGreater(text, "1"), kTestNeedsCall) << text;
        EXPECT_EQ(TestGreater("1", text), kTestNeedsCall) << text;
    }
}

}  // namespace
}  // namespace corvane

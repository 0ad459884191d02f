#include <gtest/gtest.h>

#include "platform/posix/wildcard_match.h"

namespace corvane {
namespace {

TEST(WildcardMatch, OnlyStarAndQuestionMarkAreWildcards) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {"*", "", true},
        {"*", "any.txt", true},
        {"*.txt", "notes.txt", true},
        {"*.txt", "notes.txt.bak", false},
        {"*.txt", ".txt", true},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"a*b*c", "axxbyyc", true},
        {"a*b*c", "axxbyy", false},
        {"*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
        {"Notes.txt", "notes.txt", false},  // Linux names keep their case
        {"a\\b.txt", "a\\b.txt", true},     // a backslash escapes nothing
        {"a\\*", "a\\bc", true},
        {"a\\*", "a*", false},
        {"b[1].txt", "b[1].txt", true},  // brackets make no class
        {"b[1].txt", "b1.txt", false},
        {"b[!x]*", "b[!x]y", true},
        {"", "", true},
        {"", "a", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesWildcards(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

}  // namespace
}  // namespace corvane

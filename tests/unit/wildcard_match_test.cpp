#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        {"Notes.txt", "notes.txt", true},  // letters match without case, as on Windows
        {"a\\b.txt", "a\\b.txt", true},    // a backslash escapes nothing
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

// What FindFirstFile finds in a folder of these names, as Wine answered for each pattern,
// except where marked: there Windows and Wine differ, and the table holds what Windows finds.
TEST(WildcardMatch, FindsWhatWindowsFinds) {
    const std::vector<std::string> names = {
        ".",   "..",   ".hidden",  "a b",          "a.b",       "a.b.c",  "a.bc",  "ab",    "ab.c",
        "abc", "NAME", "name.txt", "NAME.TXT.bak", "notes.txt", "README", "x.htm", "x.html"};
    struct Case {
        const char* pattern;
        std::vector<std::string> found;
    };
    const std::vector<std::string> all = names;
    const Case cases[] = {
        {"*", all},
        {"*.*", all},
        {"**", all},
        {"?*.*", all},
        {"*.*.*", all},
        // Windows: the names without an extension, and "." and ".."; Wine finds every name.
        {"*.", {".", "..", "a b", "ab", "abc", "NAME", "README"}},
        {"a*.", {"a b", "ab", "abc"}},  // Wine: every name that begins with "a"
        {"README.", {"README"}},
        {"*t.", {"name.txt", "notes.txt"}},
        {"NAME.*", {"NAME", "name.txt", "NAME.TXT.bak"}},
        {"name.*", {"NAME", "name.txt", "NAME.TXT.bak"}},
        {"NAME.TXT.*", {"name.txt", "NAME.TXT.bak"}},
        {"n*.*", {"NAME", "name.txt", "NAME.TXT.bak", "notes.txt"}},
        {"*.TXT", {"name.txt", "notes.txt"}},
        {"*.bak", {"NAME.TXT.bak"}},
        {"*.*.bak", {"NAME.TXT.bak"}},
        // Windows and Wine also find x.html, through its short name X~1.HTM; Linux has none.
        {"*.htm", {"x.htm"}},
        {"*.h*", {".hidden", "x.htm", "x.html"}},
        {"x.*", {"x.htm", "x.html"}},
        {".*", {".", "..", ".hidden"}},
        {"a.*", {"a.b", "a.b.c", "a.bc"}},
        {"a.*.*", {"a.b", "a.b.c", "a.bc"}},
        {"a.b.*", {"a.b", "a.b.c"}},
        {"*.b.*", {"a.b", "a.b.c"}},
        {"*.b", {"a.b"}},
        {"*.c", {"a.b.c", "ab.c"}},
        {"*.*c", {"a.b.c", "a.bc", "ab.c"}},
        {"*c", {"a.b.c", "a.bc", "ab.c", "abc"}},
        {"*b", {"a b", "a.b", "ab"}},
        {"*x", {}},
        {"a*b", {"a b", "a.b", "ab"}},
        {"a*c", {"a.b.c", "a.bc", "ab.c", "abc"}},
        {"a b.*", {"a b"}},
        {"a?", {"ab"}},
        {"a??", {"a b", "a.b", "abc"}},
        {"ab?", {"abc"}},
        {"a?.*", {"ab", "ab.c"}},
        {"??", {"..", "ab"}},
        {"???", {"a b", "a.b", "abc"}},
        {"?b", {"ab"}},
        {"?.*", {".", "..", "a.b", "a.b.c", "a.bc", "x.htm", "x.html"}},
        {"*.?", {"..", "a.b", "a.b.c", "ab.c"}},
        {"*.??", {"a.bc"}},
        {"*.b?", {"a.bc"}},
        {"x.?", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        for (const std::string& name : names) {
            if (MatchesWildcards(c.pattern, name)) found.push_back(name);
        }
        EXPECT_EQ(found, c.found) << c.pattern;
    }
}

}  // namespace
}  // namespace corvane

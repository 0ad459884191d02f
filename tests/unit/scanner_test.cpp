// The argument scanner: one comma-separated argument at a time, quotes removed, variables
// expanded in place and never scanned again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interp/interpreter.h"
#include "keywords/language.h"
#include "support/recording_ports.h"

namespace corvane {
namespace {

struct ScanCase {
    const char* arguments;  // the text behind the command word
    std::vector<std::string> expected;
};

// The caller says how many arguments to read, because NextArg gives an empty string both for an
// empty argument and past the end, and so can't show where the line stops.
std::vector<std::string> ScanAll(Interpreter& in, const std::string& text, std::size_t count) {
    in.SetLineText(text);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < count; ++i)
        found.push_back(in.NextArg());
    return found;
}

TEST(Scanner, SplitsQuotesAndExpands) {
    // Variable names ignore case, so %a and %A both give v1. The comma in the value of %C doesn't
    // split the argument, %B gives the text "%A" without a second expansion, and %Z, which is
    // never set here, gives nothing.
    const ScanCase cases[] = {
        {"A, b ,c", {"A", "b", "c"}},
        {"A  ,b", {"A ", "b"}},
        {"\"x, y\",z", {"x, y", "z"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"\"\"", {""}},
        {"\"open, to the end", {"open, to the end"}},
        {"%a-%A", {"v1-v1"}},
        {"100%,%!", {"100%", "%!"}},
        {"\"%A\"", {"%A"}},
        {"%C", {"1,2"}},
        {"%B", {"%A"}},
        {"[%Z]", {"[]"}},
        {"%0", {"/programs/test"}},
        // A blank from quoted text or from a value before the terminator stays.
        {"\"x \",y", {"x ", "y"}},
        {"%D,y", {"v ", "y"}},
        {"a %D,y", {"a v ", "y"}},
        {"a %Z ,y", {"a ", "y"}},
    };
    testing::RecordingPorts ports;
    Interpreter in(ports.ports, ScriptLanguage());
    in.ScriptPath = "/programs/test";
    *in.VariableSlot('A') = "v1";
    *in.VariableSlot('B') = "%A";
    *in.VariableSlot('C') = "1,2";
    *in.VariableSlot('D') = "v ";
    for (const ScanCase& c : cases) {
        EXPECT_EQ(ScanAll(in, c.arguments, c.expected.size()), c.expected) << c.arguments;
        EXPECT_EQ(in.RunError, 0) << c.arguments;
    }
}

TEST(Scanner, ReadsNothingPastTheEnd) {
    testing::RecordingPorts ports;
    Interpreter in(ports.ports, ScriptLanguage());
    EXPECT_EQ(ScanAll(in, "a", 3), (std::vector<std::string>{"a", "", ""}));
    // NextArg answers with an empty string at the end of the line; RequireArg there sets error 2
    // instead.
    in.RequireArg();
    EXPECT_EQ(in.RunError, 2);
}

TEST(Scanner, MatchKeywordGivesFirstPosition) {
    testing::RecordingPorts ports;
    Interpreter in(ports.ports, ScriptLanguage());
    // Positions count from 1: DIALOG takes 1 to 6, so "else" is found at 7. No match gives 0
    // without an error, while an empty word gives -1 and error 2. The check for no error has to
    // come before that last call.
    EXPECT_EQ(in.MatchKeyword("dia", "DIALOGELSE"), 1);
    EXPECT_EQ(in.MatchKeyword("else", "DIALOGELSE"), 7);
    EXPECT_EQ(in.MatchKeyword("x", "DIALOGELSE"), 0);
    EXPECT_EQ(in.RunError, 0);
    EXPECT_EQ(in.MatchKeyword("", "DIALOGELSE"), -1);
    EXPECT_EQ(in.RunError, 2);
}

}  // namespace
}  // namespace corvane

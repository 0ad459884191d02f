// The priority words and the split of a RUN command line, as tables.
#include <gtest/gtest.h>

#include "system/launching.h"

namespace corvane {
namespace {

// Runs tables of literal cases through PriorityClassOf and SplitCommandLine and compares each
// result with the expected one. The cases are independent, and a failing one prints its input
// while the rest still run.
TEST(Launching, PriorityWordsByThePackedRule) {
    struct Case {
        const char* word;
        PriorityClass priority;
    };
    const Case cases[] = {
        {"HIGH", PriorityClass::High},     {"h", PriorityClass::High},
        {"HIGHREAL", PriorityClass::High}, {"REALTIME", PriorityClass::RealTime},
        {"r", PriorityClass::RealTime},    {"Real", PriorityClass::RealTime},
        {"IDLE", PriorityClass::Idle},     {"id", PriorityClass::Idle},
        {"I", PriorityClass::Normal},      {"TIME", PriorityClass::Normal},
        {"LOW", PriorityClass::Normal},    {"", PriorityClass::Normal},
        {"IDLEX", PriorityClass::Normal},  {"GH", PriorityClass::Normal},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PriorityClassOf(c.word), c.priority) << "[" << c.word << "]";
    }
}

TEST(Launching, CommandLineSplit) {
    struct Case {
        const char* line;
        const char* program;
        const char* parameters;
    };
    // Quotes join text with blanks and vanish from the program, so a"b c"d e gives ab cd and e,
    // but they stay in the parameters. An unclosed quote runs to the end.
    const Case cases[] = {
        {"notepad.exe", "notepad.exe", ""},
        {"notepad.exe a.txt", "notepad.exe", "a.txt"},
        {"notepad   a b", "notepad", "a b"},
        {"notepad \"my file.txt\"", "notepad", "\"my file.txt\""},
        {"\"c:\\my tools\\x.exe\" /x", "c:\\my tools\\x.exe", "/x"},
        {"\"c:\\my tools\\x.exe\"", "c:\\my tools\\x.exe", ""},
        {"a\"b c\"d e", "ab cd", "e"},
        {"\"open ended", "open ended", ""},
        {"prog ", "prog", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const ProgramAndParameters split = SplitCommandLine(c.line);
        EXPECT_EQ(split.program, c.program) << c.line;
        EXPECT_EQ(split.parameters, c.parameters) << c.line;
    }
    const std::string longParameters(2000, 'p');
    // Parameters are cut at 1024 characters.
    EXPECT_EQ(SplitCommandLine("x " + longParameters).parameters, longParameters.substr(0, 1024));
}

}  // namespace
}  // namespace corvane

// Lines read on their templates give what the text scan of the same lines gives: each script
// runs with the check of the templates on, which replays every line on the text scan and
// reports any difference in what a command or function read, in the errors, in what a call
// selected or in the variables an assignment left.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "interp/interpreter.h"
#include "keywords/language.h"
#include "support/machine_commands.h"
#include "support/recording_ports.h"

namespace corvane {
namespace {

// Runs the script with the check on; gives the check's reports and the boxes shown.
struct CheckedRun {
    std::vector<std::string> differences;
    std::vector<std::string> boxes;
    std::array<std::string, 35> variables;
};

CheckedRun RunChecked(const std::vector<std::string>& script) {
    testing::RecordingPorts ports;
    Interpreter in(ports.ports, ScriptLanguage());
    in.ScriptLines = script;
    in.InitRunState("/programs/test one \"two words\"", RunMode::Compiled);
    *in.VariableSlot('A') = "1,2";
    *in.VariableSlot('B') = "\"q";
    *in.VariableSlot('C') = "@LEN(";
    *in.VariableSlot('D') = "v ";
    *in.VariableSlot('E') = " ";
    *in.VariableSlot('F') = "%A)";
    in.CheckScans();
    in.StartScript();
    CheckedRun run;
    for (const std::string& diagnostic : ports.diagnostics) {
        if (diagnostic.find("scan check") != std::string::npos)
            run.differences.push_back(diagnostic);
    }
    run.boxes = ports.boxes;
    run.variables = in.Variables;
    return run;
}

const std::string& Variable(const CheckedRun& run, char name) {
    return run.variables[static_cast<std::size_t>(name - 'A' + 9)];
}

// The lines of a script written as one text.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The irregular forms the scanner knows, each in a line of its own.
TEST(LineTemplate, IrregularLinesReadAsTheTextScanReadsThem) {
    const std::vector<std::string> lines = {
        "INFO a, b ,c",
        "INFO A  ,b",
        "INFO \"x, y\",z",
        "INFO \"open, to the end",
        "INFO x\"",
        "INFO %A,%B,%C,100%,%!,%",
        "INFO @LEN(abc)@UPPER(a,b),c",
        "INFO [@UPPER(@NOPE(x))],y",
        "INFO @LEN(@SUBSTR(abcdef,2,4)),@SUM(1,2,3),@CR()",
        "INFO @LEN(abc,@LEN(x),\"(\"",
        "INFO @LEN(\"a,b)\"),\"@\",@",
        "INFO a@X(,b",
        "INFO x @LEN(a) ,y",
        "INFO @CR and more(x),y",
        "INFO @((x),y",
        "INFO @LEN(@UPPER(a,b)c,d),e",
        "INFO @SUBSTR(abc),@SUBSTR(abc,1,2,3),@FADD(1,2,3)",
        "INFO @F\"x(y\",z\"w\"",
        "INFO @LEN(%C)%C)",
        "INFO a %Z ,y %D,%E ,%D ",
        "INFO @",
        "INFO @X",
        "INFO ab@(",
        "INFO @LEN(a",
        "INFO @LEN(\"a",
        "%A = %A%A@LEN(%A)",
        "%B = %Babc @SUM(1,2) ",
        "%G = %G, rest",
        "%H = %H\"quoted\"%H",
        "%A =",
        "%A == 5",
        "%A 5",
        "%0 = x",
        "%I = @SUCC(%I)@SUCC(9)@SUCC(099)@SUCC(999999999)",
        "PARSE \"%1;%2;;%3\",%A|b|\"c|d\"",
        "TITLE @CHR(37)A",
        "INFO @CHR(64)LEN(x)",
        "IF @NULL(%Z)",
        "END",
    };
    const CheckedRun run = RunChecked(lines);
    EXPECT_TRUE(run.differences.empty()) << run.differences.front();
}

// Lines made at random from the characters and calls the scanner treats specially.
TEST(LineTemplate, GeneratedLinesReadAsTheTextScanReadsThem) {
    // Tables laid out by hand: one entry a line would hide the pieces.
    // clang-format off
    const std::vector<std::string> starts = {
        "INFO ",  "%A = ", "%B = %B", "%C = %A",   "TITLE ", "PARSE \"%A;%B\",", "IF ",
        "WARN ",  "GOTO ", "WAIT ",   "GOSUB ",    "%D=",    "DIALOG CREATE,T,-1,0,200,100,",
        "OPTION ", " %E = %E", "%1 = ", "ELSE ",   "REPEAT"};
    const std::vector<std::string> pieces = {
        "a",       " ",       ",",        "(",       ")",        "\"",      "%A",     "%B",
        "%C",      "%D",      "%E",       "%F",      "%Z",       "%",       "%0",     "@",
        "@LEN(",   "@UPPER(", "@SUBSTR(", "@SUM(",   "@NOPE(",   "@CR(",    "@C(",    "@SUCC(",
        "@EQUAL(", "@POS(",   "@TRIM(",   "@NULL(",  "@TAB(",    "@HEX(",   "9",      "x y",
        "@SUM",    "@LEN",    "@FADD(",   "@DIV(",   "@GREATER(", "@ASC(",  "@OK(",   "  ",
        "@DLGTEXT(", "@EVENT(", "@MSGBOX(", "@INPUT(", "@COUNT(",  "@ITEM(", "@KEY(",  "=",
        "@FORMAT(", "@CHR(",   "@NEXT(",   "@ENV(",   std::string(1, '\0'), "\t", "-",  "a",
        "BUTTON(b)", "@WINEXISTS(", "@SHORTNAME("};
    // clang-format on
    std::mt19937 random(13);
    std::uniform_int_distribution<std::size_t> start(0, starts.size() - 1);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 14);
    for (int script = 0; script < 3000; ++script) {
        std::vector<std::string> lines;
        for (int l = 0; l < 3; ++l) {
            std::string line = starts[start(random)];
            for (int n = length(random); n > 0; --n)
                line += pieces[piece(random)];
            lines.push_back(line);
        }
        lines.push_back(":a");
        lines.push_back("END");
        const CheckedRun run = RunChecked(lines);
        ASSERT_TRUE(run.differences.empty()) << Joined(lines) << run.differences.front();
    }
}

// Every line of the seed corpus of the line fuzz target, as that target runs it.
TEST(LineTemplate, FuzzCorpusReadsAsTheTextScanReadsIt) {
    int lines = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CORVANE_LINE_CORPUS_DIR)) {
        std::string line(std::filesystem::file_size(entry.path()), '\0');
        std::ifstream(entry.path(), std::ios::binary).read(line.data(), std::ssize(line));
        if (testing::ReachesTheMachine(line)) continue;
        ++lines;
        const CheckedRun run = RunChecked({line});
        EXPECT_TRUE(run.differences.empty()) << entry.path() << ": " << run.differences.front();
    }
    EXPECT_GT(lines, 0);
}

// Jumps and skipped blocks remember where they lead; the check looks again every time.
TEST(LineTemplate, RememberedJumpsLeadWhereTheSearchLeads) {
    const std::vector<std::string> script = Lines(R"(%I = 0
:top
%I = @SUCC(%I)
IF @EQUAL(%I,3)
  GOTO done
ELSE
  IF %Z
    INFO never
  END
  GOSUB "sub"
END
GOTO top
:sub
%S = %S%I
EXIT
:done
INFO %S)");
    const CheckedRun run = RunChecked(script);
    EXPECT_TRUE(run.differences.empty()) << run.differences.front();
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes.front(), "Corvane|12|64");
}

// An assignment that appends to its own variable gives the text the copying one gives.
TEST(LineTemplate, AppendingInPlaceGivesTheCopiedText) {
    const CheckedRun run = RunChecked({"%T = ", "%T = %Tab", "%T = %T%T,x", "%T = %T @LEN(%A) ",
                                       "%U = %T", "%U = %U%T", "%E = %E%E"});
    EXPECT_TRUE(run.differences.empty()) << run.differences.front();
    EXPECT_EQ(Variable(run, 'T'), "abab 3");
    EXPECT_EQ(Variable(run, 'U'), "abab 3abab 3");
    EXPECT_EQ(Variable(run, 'E'), "  ");
}

// Lines that share a text share a template: each still reads its own place in the script,
// and what one line's run found out (its call's function) serves the others.
TEST(LineTemplate, LinesOfTheSameTextReadAlike) {
    const CheckedRun run = RunChecked(Lines(R"(%N = 0
%S =
%N = @SUCC(%N)
%S = %S%N
%N = @SUCC(%N)
%S = %S%N
IF @EQUAL(%N,2)
  %S = %S%N
END
IF @EQUAL(%N,2)
  %S = %S%N
END
INFO %S)"));
    EXPECT_TRUE(run.differences.empty()) << run.differences.front();
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes.front(), "Corvane|1222|64");
}

// Once the run has ended, a line that ran still reads its text on its template, and a line
// that never ran reads nothing: the script is gone, but the templates' text is kept.
TEST(LineTemplate, LinesReadAfterTheRunEnded) {
    testing::RecordingPorts ports;
    Interpreter in(ports.ports, ScriptLanguage());
    in.ScriptLines = {"INFO one", "STOP", "INFO three"};
    in.InitRunState("/programs/test", RunMode::Compiled);
    in.StartScript();
    EXPECT_TRUE(in.ScriptLines.empty());
    for (const auto& [line, read] : {std::pair{0, "INFO one"}, std::pair{2, ""}}) {
        in.LoadLine(line);
        EXPECT_EQ(in.NextArg(), read) << line;
    }
}

}  // namespace
}  // namespace corvane

// cvpack check: each finding on a small script, and the scan of lines without running them
// in step with the runtime's own scan.
#include "check/script_check.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "check/line_scan.h"
#include "interp/interpreter.h"
#include "keywords/function_table.h"
#include "keywords/language.h"
#include "keywords/word_catalogue.h"
#include "support/recording_ports.h"

namespace corvane::check {
namespace {

using Lines = std::vector<std::string>;

// Findings as "LINE:COLUMN error|warning: message", lines and columns 1-based.
std::vector<std::string> Found(const Lines& lines) {
    // Findings keep the order in which CheckScript returns them, and ExpectFindings compares them
    // by index, so that order is part of what the tests fix.
    std::vector<std::string> found;
    for (const Finding& finding : CheckScript(lines)) {
        found.push_back(std::to_string(finding.line + 1) + ":" + std::to_string(finding.byte + 1) +
                        (finding.severity == Severity::Error ? " error: " : " warning: ") +
                        finding.message);
    }
    return found;
}

// One script and what it must yield. An empty list of expected findings is a check too: the script
// must draw none at all.
struct CheckCase {
    Lines script;
    // The start of each finding, in order: "LINE:COLUMN severity: " and the message's start.
    std::vector<std::string> expected;
};

void ExpectFindings(const std::vector<CheckCase>& cases) {
    for (const CheckCase& c : cases) {
        const std::vector<std::string> found = Found(c.script);
        std::ostringstream shown;
        for (const std::string& line : c.script)
            shown << "\n  " << line;
        for (const std::string& finding : found)
            shown << "\n  found " << finding;
        // The count has to match before the loop below indexes both lists. A mismatch leaves this
        // helper, so the cases behind it in the same call are not looked at.
        ASSERT_EQ(found.size(), c.expected.size()) << shown.str();
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_TRUE(found[i].starts_with(c.expected[i])) << c.expected[i] << shown.str();
    }
}

// A finding points at the word or the "@" at fault, also inside another call: in INFO
// [@UPPER(@NOPE(x))] the inner "@" is byte 14. The severity follows what a run would do: a missing
// argument that stops it is an error, one that is read as empty is a warning. An argument such as
// %1 has a text unknown before the run, so neither its meaning nor the number of arguments it may
// bring is judged.
TEST(ScriptCheck, CommandsAndFunctionsThatSelectNothing) {
    ExpectFindings({
        {{"INFOO hello"}, {"1:1 error: \"INFOO\" selects no command; did you mean INFO?"}},
        {{"  BEPE"}, {"1:3 error: \"BEPE\" selects no command; did you mean BEEP?"}},
        {{"XYZZY now"}, {"1:1 error: \"XYZZY\" selects no command"}},
        {{"INFO,Hello"}, {"1:1 error: \"INFO,Hello\" selects no command: only a blank ends"}},
        {{"\tINFO x"}, {"1:1 error: the line begins with a tab"}},
        {{"  :start"}, {"1:3 error: a label begins in the first column"}},
        {{"INFO @UPPR(x)"}, {"1:6 error: \"UPPR\" selects no function; did you mean UPPER?"}},
        {{"INFO @TR(x)"}, {"1:6 error: \"TR\" selects no function"}},
        {{"INFO [@UPPER(@NOPE(x))]"}, {"1:14 error: \"NOPE\" selects no function"}},
        // The arguments of a misspelled call draw no count of what a command or call reads.
        {{"INFO @SUCCC(1,2)"}, {"1:6 error: \"SUCCC\" selects no function; did you mean SUCC?"}},
        {{"INFO @UPPER(@LENN(a,b))"}, {"1:13 error: \"LENN\" selects no function"}},
        // A call that gives fewer arguments than its function needs stops the run; one that
        // leaves out what has a default does not.
        {{"INFO @ASC()"}, {"1:6 error: ASC needs 1 argument; this call gives 0"}},
        {{"INFO @FADD(1)"}, {"1:6 error: FADD needs 2 arguments; this call gives 1"}},
        {{"INFO @INIREAD(s)"}, {"1:6 error: INIREAD needs 2 arguments; this call gives 1"}},
        {{"INFO @SUBSTR(abc,2) @FORMAT(1) @ASC(%1) @FADD(@SUCC(1),2) @OK()"}, {}},
        // An operation word that selects nothing stops the run; a leading part selects, and
        // EXITWIN takes any word.
        {{"DIALOG SETT,a,b"}, {"1:8 error: \"SETT\" is no DIALOG operation; did you mean SET?"}},
        {{"LIST 1,ZAP"}, {"1:8 error: \"ZAP\" is no LIST operation"}},
        {{"FILE COPPY,a,b"}, {"1:6 error: \"COPPY\" is no FILE operation; did you mean COPY?"}},
        {{"LIST 1,CREAT", "LIST 1,%1", "FILE DEL,x", "EXITWIN FOO", "DIALOG @UPPER(set),a,b"}, {}},
        // Too few arguments behind an operation word: an error where the run stops, a
        // warning where it reads the one left out as empty.
        {{"FILE COPY,a"}, {"1:6 error: FILE COPY needs 2 arguments; this line gives 1"}},
        {{"DIALOG SET"}, {"1:8 error: DIALOG SET needs 1 argument; this line gives 0"}},
        {{"WINDOW CLICK,w,1,"}, {"1:8 error: WINDOW CLICK needs 3 arguments; this line gives 2"}},
        {{"LIST 1,SEEK"}, {"1:8 warning: LIST SEEK takes 1 argument; this line gives 0"}},
        {{"FILE COPY,a,%1", "INIFILE WRITE,s,k", "LIST 1,SEEK,2", "DIALOG CLOSE", "DDE TERMINATE"},
         {}},
        {{"INFO a@", "WARN @X("},
         {"1:7 error: \"@\" starts a function call, but no \"(\"",
          "2:6 error: \"@\" starts a function call, but no \"(\""}},
        // Leading parts select what the runtime selects; quoted and unread text is not
        // scanned, nor the rest of a REM.
        {{"DIA CREATE,x", "E", "P x", "INFO @C(65)@fi(x)", "INFO \"@NOPE(\"", "REM @NOPE( INFOO",
          "BEEP @NOPE(", "INFO a"},
         {"3:1 error: \"P\" selects no command"}},
        // With a library loaded by EXTERNAL, other names may be its own.
        {{"EXTERNAL lib.so", "MYCMD a", "INFO @MYFUNC(b)"},
         {"2:1 warning: \"MYCMD\" selects no command", "3:6 warning: \"MYFUNC\" selects no"}},
    });
}

// Surplus text is reported at the comma where reading ends, which is byte 11 in INFO Hello, world.
// Of several unclosed calls only the innermost draws a warning: in @LEN(@LEN(@LEN(a behind INFO it
// is the third, at byte 16.
TEST(ScriptCheck, ArgumentsQuotesAndCalls) {
    ExpectFindings({
        {{"INFO Hello, world"}, {"1:11 warning: INFO reads 1 argument; the text behind"}},
        {{"INFO \"Hello, world\"", "PLAY a.wav,WAIT", "WINHELP a,b"}, {}},
        {{"PLAY a.wav,WAIT,x"}, {"1:16 warning: PLAY reads 2 arguments"}},
        {{"INFO @UPPER(a,b)"}, {"1:14 warning: UPPER reads 1 argument; the text from here on"}},
        {{"INFO @SUM(1,2,3,4)@SUBSTR(abc,1,2)@SUBSTR(abc)"}, {}},
        {{"INFO @LEN(abc"}, {"1:6 warning: the call of LEN has no \")\""}},
        {{"INFO @LEN(@LEN(@LEN(a"}, {"1:16 warning: the call of LEN has no \")\""}},
        {{"INFO " +
          [] {
              // The limit is crossed by the last of 1001 calls. INFO and its blank take 5 bytes
              // and the 1000 calls before it take 5 each, so its "@" is byte 5006. The brackets
              // are all closed, which leaves the depth as the only finding.
              std::string calls;
              for (int i = 0; i < 1001; ++i)
                  calls += "@LEN(";
              return calls + "x" + std::string(1001, ')');
          }()},
         {"1:5006 error: function calls nested more than 1000 deep"}},
        {{"INFO \"open"}, {"1:6 warning: this double quote is never closed"}},
        {{"INFO \"a\"\"b\" @LEN(\"(,)\")"}, {}},
        {{"%A = x, y"}, {"1:7 warning: only the text before this comma is assigned"}},
        {{"%A=5"}, {"1:1 error: \"%A=5\": the variable and \"=\" need a blank"}},
        {{"%A 5"}, {"1:1 error: an assignment needs \"=\" behind the variable"}},
        {{"%0 = x", "%_ = @NOPE(1)"},
         {"1:1 error: \"%0\" names no variable", "2:1 error: \"%_\" names no variable",
          "2:6 error: \"NOPE\" selects no function"}},
        {{"%A == 5", "%b = @LEN(%A)"}, {}},
    });
}

// Case does not matter in a label and a blank behind the jump's target is dropped, but a blank
// behind the label itself is part of its name, so ":start " is not found by GOTO start. Targets
// that hold a variable or a call are not judged. A GOTO without a target is reported one byte past
// its end, at column 5.
TEST(ScriptCheck, LabelsAndJumps) {
    ExpectFindings({
        {{"GOTO start", ":start"}, {}},
        {{"GOTO START ", ":start"}, {}},
        {{"GOTO nowhere", ":here", "STOP"}, {"1:6 error: there is no label \":nowhere\""}},
        {{"GOTO start", ":start "},
         {"1:6 error: there is no label \":start\"; did you mean \":start \" at line 2?"}},
        {{"GOSUB %A", "GOTO @SUBSTR(xa,2)", ":a"}, {}},
        {{"GOTO", ":x"}, {"1:5 error: GOTO needs a label"}},
        {{":x", ":X", "GOTO x"}, {"2:1 warning: the label \":X\" is there already at line 1"}},
    });
}

// An UNTIL is an error when the script has no REPEAT at all, but only a warning when one stands
// further down. A bare EN that closes an IF draws a warning, while EN x in the second script draws
// none.
TEST(ScriptCheck, BlocksAndLoops) {
    ExpectFindings({
        {{"IF %A", "INFO a", "ELSE", "INFO b", "END"}, {}},
        {{"IF %A", "IF %B", "END", "END", "I %A", "EN x"}, {}},
        {{"IF %A", "INFO a"}, {"1:1 error: this IF has no END"}},
        {{"IF %A", "ELSE", "INFO b"}, {"2:1 error: this ELSE has no END"}},
        {{"ELSE", "END"}, {"1:1 warning: this ELSE belongs to no IF"}},
        {{"INFO a", "END"}, {"2:1 warning: this END belongs to no IF"}},
        {{"IF %A", "EN"}, {"2:1 warning: \"EN\" runs as END, but a false IF skipping over it"}},
        {{"REPEAT", "UNTIL %A"}, {}},
        {{"REPEAT", "INFO a"}, {"1:1 warning: this REPEAT has no UNTIL"}},
        {{"UNTIL 1"}, {"1:1 error: UNTIL without REPEAT"}},
        {{"UNTIL 1", "REPEAT", "UNTIL 1"}, {"1:1 warning: this UNTIL has no REPEAT before it"}},
    });
}

TEST(ScriptCheck, LinesThatNeverRun) {
    ExpectFindings({
        {{"GOTO x", "INFO a", "INFO b", ":x"},
         {"2:1 warning: this line never runs: nothing leads here from the GOTO at line 1"}},
        {{"STOP", "", "REM subroutines", ":sub", "INFO s", "EXIT", "INFO t"},
         {"7:1 warning: this line never runs: nothing leads here from the EXIT at line 6"}},
        // A false IF lands on its ELSE or END, and goes on behind it.
        {{"IF %A", "GOTO x", "ELSE", "INFO b", "GOTO x", "END", "INFO c", ":x"}, {}},
    });
}

// Lines that begin with a double quote behind LOADT are data, so the unclosed call in one of them
// draws nothing. Behind ADD the same kind of line is taken as a command and fails. A "-" as the
// last item carries DIALOG CREATE on to the next line, and that line may carry it further.
TEST(ScriptCheck, LinesThatCommandsTake) {
    ExpectFindings({
        {{"LIST 1,CREATE", "LIST 1,LOADT", "\"one, two", "\"@three", "INFO @COUNT(1)"}, {}},
        {{"LIST 1,ADD,x", "\"one"}, {"2:1 error: \"\"one\" selects no command"}},
        {{"DIALOG CREATE,T,-1,0,200,100,BUTTON(b1),-", "  EDIT(e1),-", "BUTTON(b2)"}, {}},
    });
}

// The fixed part of these lines is 29 bytes long, so the first item stands at column 30. Names are
// compared without case: BUTTON(B) collides with b although b itself drew a warning. Styles belong
// to one dialog, so the bold of the first DIALOG CREATE does not serve the CHECK of the second. An
// empty DLGTYPE() is an error, at byte 52, while the ";" that ends the one before it is accepted.
// TEXT reads 7 parameters, so "b", the seventh, is judged and "c" is ignored.
TEST(ScriptCheck, DialogItems) {
    ExpectFindings({
        {{"DIALOG CREATE,T,-1,0,200,100,BUTON(b1)"},
         {"1:30 error: \"BUTON\" selects no dialog item type; did you mean BUTTON?"}},
        {{"DIALOG CREATE,T,x,0,200,100"}, {"1:17 warning: DIALOG CREATE: the top \"x\""}},
        {{"DIALOG CREATE,,-1,0,200,100"}, {"1:15 error: DIALOG CREATE needs a title"}},
        {{"DIALOG CREATE,T,-1,0,200,100,BUTTON(1b),BUTTON(b;x),BUTTON(B),BUTTON(FileDlg)"},
         {"1:30 error: BUTTON: \"1b\" is no control name",
          "1:41 warning: BUTTON b: the top \"x\" is not a number",
          "1:53 error: BUTTON B: the dialog has a component named \"B\" already",
          "1:63 error: BUTTON FileDlg: the dialog has a component named"}},
        {{"DIALOG CREATE,T,-1,0,200,100,STYLE(s1;;6;;PURPLE),STYLE(S1;;8),DLGTYPE(ONTOP;TOP)"},
         {"1:30 error: STYLE \"S1\": the size 6 is below 7",
          "1:30 error: STYLE \"S1\": \"PURPLE\" is no colour",
          "1:51 error: STYLE \"S1\": a style named \"S1\" exists already",
          "1:64 error: DLGTYPE: \"TOP\" selects no window style"}},
        {{"DIALOG CREATE,T,-1,0,200,100,DLGTYPE(ONTOP;NOMIN;),DLGTYPE(),STYLE(bold;;;B)",
          "DIALOG CREATE,T,-1,0,200,100,CHECK(c;1;1;;;x;0;BOLD;CLICK),TEXT(t;1;1;;;a;b;c)"},
         {"1:52 error: DLGTYPE: an empty word selects no window style",
          "2:30 error: CHECK c: \"BOLD\" is neither a style of this dialog nor one of its words",
          "2:60 error: TEXT t: \"b\" is neither a style",
          "2:60 warning: TEXT t: reads 7 parameters; the rest is ignored"}},
        {{"DIALOG CREATE,T,-1,0,200,100,STYLE(bold),CHECK(c;1;1;;;x;0;BOLD;click),"
          "BITMAP(p;1;1;;;x.bmp;HAN;str),BITMAP(q;1;1;;;x.bmp;BOLD),STATUS(),STATUS(1s)"},
         {"1:102 error: BITMAP q: \"BOLD\" is none of its words",
          "1:138 error: STATUS: \"1S\" is no control name"}},
        {{"DIALOG CREATE,T,-1,0,200,100,BUTTON(a),,BUTTON(b)"},
         {"1:40 warning: an empty argument ends the items of DIALOG CREATE"}},
        // An item of unknown text may make any style: words are not judged after it.
        {{"DIALOG CREATE,T,-1,0,200,100,STYLE(%A),CHECK(c;1;1;;;x;0;BOLD)"}, {}},
    });
}

// The runtime's scan, after each argument it reads: how much of the line is left behind.
std::vector<std::size_t> RuntimeTails(Interpreter& in, const std::string& line) {
    // The runtime replaces calls in the line by their results, so the line changes length while it
    // is read. Positions counted from the front would not agree with a scan that leaves the line
    // alone. What is left behind the argument has not been touched yet and can be compared.
    in.SetLineText(line);
    std::vector<std::size_t> tails;
    do {
        // An argument such as @NOPE(x) sets an error, and the next argument has to be read without
        // it.
        in.RunError = 0;
        in.NextArg();
        // ScanPos counts from 1 and can lie beyond the end. In a line of 7 characters a ScanPos of
        // 3 leaves 5, and one of 8 or more leaves 0; without the minimum the difference would be
        // negative and turn into a huge unsigned number.
        tails.push_back(
            static_cast<std::size_t>(in.LineLength() - std::min(in.ScanPos - 1, in.LineLength())));
    } while (in.ScanPos <= in.LineLength());
    return tails;
}

// The counterpart of RuntimeTails on the unchanged line; Position() counts from 0, so nothing is
// subtracted from it. The texts of constant arguments are appended to what the caller passes in,
// and the findings are dropped.
std::vector<std::size_t> StaticTails(const std::string& line, std::vector<std::string>& texts) {
    std::vector<Finding> findings;
    LineScanner scanner(line, 0, 0, false, findings);
    std::vector<std::size_t> tails;
    // At least one argument is read even from an empty line, as in RuntimeTails, so both lists
    // start with the same step.
    do {
        const ScannedArgument argument = scanner.NextArg();
        if (argument.constant) texts.push_back(argument.text);
        tails.push_back(line.size() - std::min(scanner.Position(), line.size()));
    } while (!scanner.AtEnd());
    return tails;
}

// Comparing the whole lists checks the number of arguments as well as where each one ends. The
// lines mix quotes left open, calls with too many arguments, unknown functions and "@" signs that
// start no call.
TEST(LineScanner, ReadsALineAsTheRuntimeDoes) {
    const std::vector<std::string> lines = {
        "a, b ,c",
        "A  ,b",
        "\"x, y\",z,\"\"",
        "a,,b,",
        "\"open, to the end",
        "x\"",
        "%A,%B,%C,100%,%!,%",
        "@LEN(abc),@UPPER(a,b),c",
        "[@UPPER(@NOPE(x))],y",
        "@LEN(@SUBSTR(abcdef,2,4)),@SUM(1,2,3),@CR()",
        "@LEN(abc,@LEN(x),\"(\"",
        "@LEN(\"a,b)\"),\"@\",@",
        "a@X(,b",
        "x @LEN(a) ,y",
        "@CR and more(x),y",
        "@((x),y",
        "@LEN(@UPPER(a,b)c,d),e",
        "@SUBSTR(abc),@SUBSTR(abc,1,2,3),@FADD(1,2,3)",
    };
    // The three variables hold a comma, an open quote and the start of a call. The static scan
    // does not know these values, so the tails agree only if the runtime does not read an inserted
    // value as part of the line's own syntax.
    testing::RecordingPorts ports;
    Interpreter in(ports.ports, ScriptLanguage());
    *in.VariableSlot('A') = "1,2";
    *in.VariableSlot('B') = "\"q";
    *in.VariableSlot('C') = "@LEN(";
    for (const std::string& line : lines) {
        std::vector<std::string> texts;
        EXPECT_EQ(StaticTails(line, texts), RuntimeTails(in, line)) << line;
    }
}

// The lines hold no calls and no variables, only a "%" that names none, so all their arguments are
// constant. That matters for the comparison: the texts are matched with NextArg() one by one, and
// an argument that was not constant would be missing from them and shift the rest.
TEST(LineScanner, KnownTextIsWhatTheCommandGets) {
    const std::vector<std::string> lines = {"a, b ,c",     "A  ,b",       "\"x, y\",z,\"\"",
                                            "\"x \",y",    "a \"\" ,b",   "100%,%!",
                                            "\"open, end", "q\"a\"b\"c\""};
    testing::RecordingPorts ports;
    Interpreter in(ports.ports, ScriptLanguage());
    for (const std::string& line : lines) {
        std::vector<std::string> texts;
        StaticTails(line, texts);
        // The line is set again because the static scan worked on its own copy of the position;
        // the runtime starts at the first argument.
        in.SetLineText(line);
        for (const std::string& text : texts)
            EXPECT_EQ(text, in.NextArg()) << line;
    }
}

// Each function called with one argument more than the table says it reads: the runtime
// replaces the call up to the comma behind the last argument it read, and leaves "1)".
TEST(FunctionTable, ArgumentCountsAreWhatTheFunctionsRead) {
    // The configuration directory is redirected before the interpreter is made, so that functions
    // that read or write settings meet an empty directory and not the user's own.
    const auto directory = std::filesystem::path(::testing::TempDir()) / "corvane-function-reads";
    std::filesystem::create_directories(directory);
    ::setenv("XDG_CONFIG_HOME", directory.c_str(), 1);
    testing::RecordingPorts ports;
    Interpreter in(ports.ports, ScriptLanguage());
    // The functions of the dialog and of lists read their arguments when there are some.
    in.ScriptLines = {"DIALOG CREATE,T,-1,0,200,100,LIST(l)", "LIST 1,CREATE", "LIST 1,ADD,1"};
    in.RunLines();
    ASSERT_TRUE(in.DialogExists);
    for (const KeywordGroup& group : FunctionGroups()) {
        for (const KeywordEntry& entry : group.entries) {
            // Without a fixed number of arguments there is no such thing as one too many.
            if (entry.arguments == kAnyArguments) continue;
            // For a function that reads 2 arguments this makes 3, as in @FADD(1,1,1); for one that
            // reads none it makes a single argument.
            std::string call = "@" + std::string(entry.keyword) + "(1";
            for (int i = 0; i < entry.arguments; ++i)
                call += ",1";
            in.SetLineText(call + ")");
            in.EvaluateCall();
            // ScanPos stands on the last character before what is left, so the difference is the
            // length of "1)". A function that read one argument fewer than the table says would
            // leave "1,1)", a length of 4, and one that read the extra argument would leave less
            // than 2.
            EXPECT_EQ(in.LineLength() - in.ScanPos, 2) << call << ")";
        }
    }
    std::filesystem::remove_all(directory);
}

// Each operation word given one argument fewer than its table says it needs stops the run.
TEST(OperationTables, NeededArgumentsAreWhatTheOperationsNeed) {
    const auto directory = std::filesystem::path(::testing::TempDir()) / "corvane-operation-needs";
    std::filesystem::create_directories(directory);
    ::setenv("XDG_CONFIG_HOME", directory.c_str(), 1);
    // Whatever an operation would touch by mistake lies in the test's own directory.
    const std::filesystem::path before = std::filesystem::current_path();
    // The old working directory is kept in before, since it has to be restored before this one is
    // removed.
    std::filesystem::current_path(directory);
    for (const WordList& list : WordLists()) {
        if (list.role != WordRole::Operation) continue;
        for (const OperationArguments& arguments : OperationArgumentsOf(list.owner)) {
            if (arguments.needs == 0) continue;
            const std::string owner(list.owner);
            // LIST takes the number of a list ahead of its operation word, and that number is not
            // among the arguments counted for the word.
            std::string line = owner == "LIST" ? "LIST 1," : owner + " ";
            line += arguments.word;
            // Counting from 1 gives one argument fewer than needed: 3 needed for CLICK make WINDOW
            // CLICK,1,1. For DIALOG the filler is b, the name of the button made below, so that
            // the call does not fail merely because its control is unknown.
            for (int i = 1; i < arguments.needs; ++i)
                line += owner == "DIALOG" ? ",b" : ",1";
            // A new interpreter for each word keeps the error, the dialog and the list of one
            // operation from deciding the result of the next.
            testing::RecordingPorts ports;
            Interpreter in(ports.ports, ScriptLanguage());
            // The dialog and a list with one entry exist before the tested line runs, so their
            // absence cannot be what stops it.
            in.ScriptLines = {"DIALOG CREATE,T,-1,0,200,100,BUTTON(b;1;1;50;20;OK)",
                              "LIST 1,CREATE", "LIST 1,ADD,x", line};
            in.RunLines();
            EXPECT_NE(in.RunError, 0) << line;
        }
    }
    std::filesystem::current_path(before);
    std::filesystem::remove_all(directory);
}

// Each function called with one argument fewer than the table says it needs stops the run.
TEST(FunctionTable, NeededArgumentsAreWhatTheFunctionsNeed) {
    testing::RecordingPorts ports;
    Interpreter in(ports.ports, ScriptLanguage());
    in.ScriptLines = {"DIALOG CREATE,T,-1,0,200,100,LIST(l)", "LIST 1,CREATE", "LIST 1,ADD,1"};
    in.RunLines();
    // Without the dialog its functions would fail for that reason alone, and the errors expected
    // below would prove nothing about the arguments.
    ASSERT_TRUE(in.DialogExists);
    for (const KeywordGroup& group : FunctionGroups()) {
        for (const KeywordEntry& entry : group.entries) {
            if (entry.required == 0) continue;
            std::string call = "@" + std::string(entry.keyword) + "(";
            // One needed argument gives an empty call such as @ASC(), and two give @FADD(1).
            for (int i = 1; i < entry.required; ++i)
                call += i == 1 ? "1" : ",1";
            // One interpreter serves all calls here. Without the reset the error of the first call
            // would remain, and every later check would pass whatever its function did.
            in.RunError = 0;
            in.SetLineText(call + ")");
            in.EvaluateCall();
            EXPECT_NE(in.RunError, 0) << call << ")";
        }
    }
}

}  // namespace
}  // namespace corvane::check

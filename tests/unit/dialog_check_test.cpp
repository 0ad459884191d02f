// cvpack check and the runtime agree on DIALOG CREATE: an item the check calls an error
// stops the runtime, and one that it lets pass builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/script_check.h"
#include "interp/interpreter.h"
#include "keywords/language.h"
#include "support/recording_ports.h"

namespace corvane::check {
namespace {

// Findings of a lower severity do not count, because the runtime goes on past what they describe.
bool CheckFindsError(const std::string& line) {
    for (const Finding& finding : CheckScript({line})) {
        if (finding.severity == Severity::Error) return true;
    }
    return false;
}

// Each line gets its own ports and interpreter, so no dialog, style or control name from one item
// can make the next one fail. The result is 0 when the line ran without an error.
std::int32_t RuntimeError(const std::string& line) {
    testing::RecordingPorts ports;
    Interpreter in(ports.ports, ScriptLanguage());
    in.ScriptLines = {line};
    in.RunLines();
    return in.RunError;
}

TEST(DialogCheck, ErrorsAreTheRuntimes) {
    // The table holds no expected answers, as each side is measured against the other, and a new
    // item needs only its text. Entries with two items are there for rules that reach across
    // items: a name used twice in different case, a style that shares its name with an option
    // word, or the same pair in both orders, as with BUTTON(S) and STATUS(s). Others try shortened
    // kind words, empty fields, fields too many and an empty item between commas.
    const std::vector<std::string> items = {
        "BUTTON(Ok)",
        "BUTTON(b1;5;5;;;Go;)",
        "BUTTON(b1;a;b;c;d;Go)",
        "BUTTON()",
        "BUTTON(1b)",
        "BUTTON(b 1)",
        "BUTTON(b1 )",
        "BUTTON(_b)",
        "BUTTON(ok),BUTTON(OK)",
        "BUTTON(FileDlg)",
        "BUTTON(ddeclientconv)",
        "BUT(b)",
        "BUTTONS(b)",
        "B(b)",
        "T(t)",
        "TE(t)",
        "TA(x)",
        "TAS(i)",
        "S(s)",
        "ST(s)",
        "STA(s)",
        "E(x)",
        "L(x)",
        "P(x)",
        "R(x)",
        "ADD(x)",
        "(x)",
        "BUTTON",
        "TEXT(t1;5;5;;;Hello)",
        "TEXT(t3;5;5;;;x;BOLD)",
        "TEXT(t3;5;5;;;x;transparent)",
        "STYLE(bold),TEXT(t3;5;5;;;x;BOLD)",
        "STYLE(s1;;;BI;YELLOW;DKBLUE)",
        "STYLE(s2;Arial;6)",
        "STYLE(s2;Arial;7)",
        "STYLE(s2;Arial;x)",
        "STYLE(s1),STYLE(S1)",
        "STYLE(s1;;;;GREEN;blue)",
        "STYLE(s1;;;;PURPLE)",
        "STYLE(s1;;;;;WHITE;s2;;;;RED2)",
        "STYLE(abcdefghijklmnopq),STYLE(ABCDEFGHIJKLMNOPZ)",
        "STYLE()",
        "STYLE(;x)",
        "DLGTYPE(ONTOP;NOMIN;)",
        "DLGTYPE()",
        "DLGTYPE(ONTOP;;NOMIN)",
        "DLGTYPE(TOP)",
        "DLGTYPE(d;no;sa;sm)",
        "DLGTYPE(SYS)",
        "POPUP(Open|Save||Exit)",
        "POPUP()",
        "CHECK(c1;10;10;;;Agree;1;CLICK)",
        "CHECK(c2;1;1;;;x;0;CLICK;BOLD)",
        "STYLE(CLICK),CHECK(c2;1;1;;;x;0;CLICK)",
        "CHECK(c;1;1;;;x;y;;click)",
        "RADIO(r1;10;10;;;Size;Small|Medium|Large;medium)",
        "RADIO(r2;10;10;;;T;)",
        "RADIO(r;1;1;;;T;a|b;a;CLICK;SORTED)",
        "EDIT(e1;10;10;;;;PASSWORD;EXIT)",
        "EDIT(e1;10;10;;;;PASS)",
        "LIST(l1;10;10;100;;SORTED;CLICK)",
        "LIST(l1;1;1;;;LIST)",
        "COMBO(c;1;1;;;t;SORTED;LIST;CLICK;EXIT)",
        "COMBO(c;1;1;;;t;PASSWORD)",
        "BITMAP(b1;0;0;;;logo.bmp;HAND),BITMAP(b2;0;100;;;x.bmp;CLICK)",
        "BITMAP(b3;0;0;;;missing.bmp)",
        "BITMAP(b;0;0;;;x;C;H;CR;ST;)",
        "BITMAP(b;0;0;;;x;TOP)",
        "STYLE(HAND),BITMAP(b;0;0;;;x;HAND)",
        "STYLE(s),BITMAP(b;0;0;;;x;s)",
        "PROGRESS(p;1;1;;;50)",
        "PROGRESS(p;1;1;;;x;y)",
        "STATUS()",
        "STATUS(s1;Ready)",
        "STATUS(s1;Ready;BOLD)",
        "STATUS(1s)",
        "STATUS(s),BUTTON(S)",
        "BUTTON(S),STATUS(s)",
        "TASKICON(i)",
        "TASKICON(1i)",
        "TASKICON(i;;tip;more)",
        "BUTTON(b1),,BUTTON(1b)",
        "STYLE(x;;9),BUTTON(b;1;1;;;c;X)",
    };
    for (const std::string& item : items) {
        // The dialog's own fields are the same valid ones each time, so a difference can come only
        // from the item.
        const std::string line = "DIALOG CREATE,T,-1,0,200,100," + item;
        const std::int32_t error = RuntimeError(line);
        // The two must agree in both directions: an error found by the check alone fails the test,
        // and so does one met by the runtime alone. Run-time error 20 is left out, so for an item
        // that ends with it the check must report no error.
        EXPECT_EQ(CheckFindsError(line), error != 0 && error != 20)
            << line << ": the runtime stops with error " << error;
    }
}

}  // namespace
}  // namespace corvane::check

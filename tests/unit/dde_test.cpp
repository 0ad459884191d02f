// The DDE command and DDEITEM against a fake server: what reaches the server, OK after each
// request, and the conversation's end with TERMINATE and with the dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interp/interpreter.h"
#include "keywords/language.h"
#include "support/recording_ports.h"

namespace corvane {
namespace {

// Script lines run in a real Interpreter whose DDE port is a fake server that answers from a table
// of items and logs each call that reaches it. Run creates the dialog that the conversation
// belongs to and executes the first lines. The table tests then append one line at a time to the
// same interpreter, so the state of the conversation carries over from row to row and the order of
// the rows matters.
class Dde : public ::testing::Test {
protected:
    Dde() { ports.dde.items["Item"] = "item text"; }

    // Runs the lines after a DIALOG CREATE; the run error it ended with.
    int Run(std::vector<std::string> lines) {
        lines.insert(lines.begin(), "DIALOG CREATE,Conversation,-1,0,200,100");
        in.ScriptLines = std::move(lines);
        // Only here does the run go back to the start. The tests that append lines leave
        // CurrentLine alone, so RunLines goes on with the new line and does not create the dialog
        // again.
        in.CurrentLine = 0;
        in.RunLines();
        return in.RunError;
    }
    std::string Variable(char name) { return *in.VariableSlot(name); }

    testing::RecordingPorts ports;
    // This is built from the ports above, so it must be declared after them.
    Interpreter in{ports.ports, ScriptLanguage()};
};

TEST_F(Dde, RequestsOfAnOpenConversationReachTheServer) {
    struct Case {
        const char* line;
        const char* ok;      // OK after the line
        const char* result;  // %R after the line ("" when it sets none)
        const char* logged;  // what the server logged last
    };
    // A repeated log entry means that the line did not reach the server, as with the POKE after
    // TERM. The bar after DDEITEM tells an empty answer from a variable that was not set. An
    // unknown item still leaves OK set, while a refused command is logged and clears it.
    const Case cases[] = {
        {"DDE POKE, Item, early", "", "", ""},
        {"DDE LINK, Server, Wrong", "", "", "connect Server Wrong"},
        {"DDE EXECUTE, early", "", "", "connect Server Wrong"},
        {"DDE L, Server, Topic", "1", "", "connect Server Topic"},
        {"DDE PO, Item, new text", "1", "", "poke Item new text"},
        {"%R = @DDEITEM(Item)|", "1", "new text|", "poke Item new text"},
        {"%R = @DDEITEM(Unknown)|", "1", "|", "poke Item new text"},
        {"DDE EXE, [go]", "1", "", "execute [go]"},
        {"DDE E, refuse", "", "", "execute refuse"},
        {"DDE TERM", "1", "", "disconnect"},
        {"DDE POKE, Item, late", "", "", "disconnect"},
        {"%R = @DDEITEM(Item)|", "", "|", "disconnect"},
        {"DDE T", "1", "", "disconnect"},
    };
    Run({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Without this, a row that sets no result would show the text of an earlier one.
        in.VariableSlot('R')->clear();
        in.ScriptLines.push_back(c.line);
        in.RunLines();
        // A request that fails clears OK but never stops the script.
        EXPECT_EQ(in.RunError, 0);
        EXPECT_EQ(in.NumberValid ? "1" : "", std::string(c.ok));
        EXPECT_EQ(Variable('R'), c.result);
        EXPECT_EQ(ports.dde.log.empty() ? "" : ports.dde.log.back(), c.logged);
    }
}

TEST_F(Dde, WordsThatSelectNothingReadTheArgumentsOfTheirPosition) {
    struct Case {
        const char* line;
        int error;
    };
    // Error 2 means too few arguments and is found first; error 14 means that there were enough
    // but the word selects nothing. K thus gives 2 with one argument and 14 with two, X is content
    // with one, and ATE needs none.
    const Case cases[] = {
        {"DDE I, a, b", 14},   {"DDE N, a, b", 14}, {"DDE K, a, b", 14}, {"DDE K, a", 2},
        {"DDE X, a", 14},      {"DDE X", 2},        {"DDE ATE", 14},     {"DDE LINKS, a, b", 14},
        {"DDE TERMINATED", 2}, {"DDE Q, a, b", 14}, {"DDE Q, a", 2},     {"DDE", 2},
        {"DDE POKE, a", 2},    {"DDE EXECUTE", 2},
    };
    Run({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The error of the previous row would otherwise still stand when the next line runs.
        in.RunError = 0;
        in.ScriptLines.push_back(c.line);
        in.RunLines();
        EXPECT_EQ(in.RunError, c.error);
    }
}

TEST_F(Dde, TheConversationEndsWithTheDialogAtTheEndOfTheRun) {
    EXPECT_EQ(Run({"DDE LINK, Server, Topic"}), 0);
    in.Terminate();
    // The whole log is compared, so a second disconnect would fail here.
    EXPECT_EQ(ports.dde.log, (std::vector<std::string>{"connect Server Topic", "disconnect"}));
}

}  // namespace
}  // namespace corvane

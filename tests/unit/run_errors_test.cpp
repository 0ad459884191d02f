// The run-time error numbers and their names, the reference page that lists them, the texts
// of the error reports and the run's trace.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "interp/interpreter.h"
#include "interp/run_errors.h"
#include "interp/run_trace.h"
#include "support/recording_ports.h"

namespace corvane {
namespace {

// Checks the table of run-time errors against the reference page, the helpers that make report
// texts printable, and the trace that a run writes. The table test reads the page from disk as raw
// bytes and searches it for each number and name. The trace tests share a fixture with a fresh
// temporary directory and one set of recording ports, so a test can tell whether output went to a
// file, to the trace port or to the diagnostics. Every trace must be started before its On() is
// asked or its events are written.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(RunErrors, EveryNumberHasOneNameAndTheReferenceListsIt) {
    const auto page = std::filesystem::path(CORVANE_REFERENCE_DIR) / "errors.md";
    const std::string reference = ReadText(page);
    ASSERT_FALSE(reference.empty()) << page;
    std::set<std::string_view> names;
    // The table drives the test, so a new error without a row and a section on the page fails here
    // with no change to this code.
    for (const RunErrorInfo& info : RunErrorTable()) {
        EXPECT_TRUE(names.insert(info.name).second) << info.name;
        EXPECT_EQ(RunErrorMeaning(ErrorNumber(info.code)), info.meaning);
        const std::string number = std::to_string(ErrorNumber(info.code));
        const std::string name(info.name);
        // The cell borders belong to the searched text: without them, number 1 would also be found
        // inside the row of 18.
        EXPECT_NE(reference.find("| " + number + " | `" + name + "` |"), std::string::npos)
            << "no table row for " << number << " " << name;
        // The line break at the end keeps a name from matching a longer heading that merely begins
        // with it.
        EXPECT_NE(reference.find("## " + number + " " + name + "\n"), std::string::npos)
            << "no section for " << number << " " << name;
    }
    EXPECT_EQ(RunErrorMeaning(18), "status of the external library");
}

// Printable escapes control characters, leaves the byte E9 as it is and keeps the full length.
// Quoted also adds the quotes and shortens: of 41 characters it keeps 40 and puts three dots
// behind them, inside the closing quote.
TEST(RunErrors, ReportTextsArePrintableAndShort) {
    const struct {
        std::string text, printable, quoted;
    } cases[] = {
        {"plain", "plain", "\"plain\""},
        {"a\tb\rc\nd\x01", "a\\tb\\rc\\nd\\x01", "\"a\\tb\\rc\\nd\\x01\""},
        {"caf\xE9", "caf\xE9", "\"caf\xE9\""},
        {std::string(41, 'x'), std::string(41, 'x'), "\"" + std::string(40, 'x') + "...\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Printable(c.text), c.printable) << c.text;
        EXPECT_EQ(Quoted(c.text), c.quoted) << c.text;
    }
}

class TraceFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps test processes that run at the same time out of each other's
        // directories.
        directory_ = std::filesystem::temp_directory_path() /
                     ("corvane-trace-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    std::filesystem::path directory_;
    testing::RecordingPorts ports;
};

TEST_F(TraceFile, EachRunAppendsToTheFile) {
    const std::string path = (directory_ / "trace.txt").string();
    for (const char* program : {"first", "second"}) {
        // A new trace for each program ends before the next one opens the same path, and the file
        // is read only after both are gone. A Start that emptied the file would lose the first
        // run's three lines.
        RunTrace trace;
        trace.Start(path, ports, ports, program);
        ASSERT_TRUE(trace.On());
        trace.Line(1, "INFO\tx");
        trace.Gosub(4, 1);
    }
    EXPECT_EQ(ReadText(path),
              "trace: run of first\ntrace: line 1: INFO\\tx\ntrace: GOSUB to line 4, depth 1\n"
              "trace: run of second\ntrace: line 1: INFO\\tx\ntrace: GOSUB to line 4, depth 1\n");
    EXPECT_TRUE(ports.traceLines.empty());
}

TEST_F(TraceFile, SettingsThatTraceNothingOrStandardError) {
    RunTrace off, zero, standardError;
    off.Start("", ports, ports, "p");
    zero.Start("0", ports, ports, "p");
    standardError.Start("1", ports, ports, "p");
    EXPECT_FALSE(off.On());
    EXPECT_FALSE(zero.On());
    ASSERT_TRUE(standardError.On());
    standardError.WaitReturned("");
    standardError.Event("OKBUTTON");
    standardError.Return(3, 0);
    EXPECT_EQ(ports.traceLines,
              (std::vector<std::string>{"trace: WAIT returns, no event", "trace: event OKBUTTON",
                                        "trace: return to line 3, depth 0"}));
}

TEST_F(TraceFile, AFileThatCannotBeOpenedIsReportedAndTracesNothing) {
    RunTrace trace;
    trace.Start((directory_ / "missing" / "trace.txt").string(), ports, ports, "p");
    EXPECT_FALSE(trace.On());
    ASSERT_EQ(ports.diagnostics.size(), 1u);
    // Only the start of the message is compared, since the rest may depend on the system's reason.
    EXPECT_EQ(ports.diagnostics[0].rfind("cannot open the trace file \"", 0), 0u)
        << ports.diagnostics[0];
}

// What is not a regular file is refused at once: a FIFO without a reader is not waited
// for, and a file of the kernel's settings is never written to.
TEST_F(TraceFile, OnlyARegularFileTakesTheTrace) {
    const std::string fifo = (directory_ / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& name : {fifo, directory_.string(), std::string("/proc/self/status")}) {
        // The ports outlive each pass of the loop, so without this the second name would find two
        // diagnostics.
        ports.diagnostics.clear();
        RunTrace trace;
        trace.Start(name, ports, ports, "p");
        EXPECT_FALSE(trace.On()) << name;
        ASSERT_EQ(ports.diagnostics.size(), 1u) << name;
        EXPECT_EQ(ports.diagnostics[0], "cannot open the trace file " + Quoted(name) +
                                            ": not a regular file; the run is not traced");
    }
}

}  // namespace
}  // namespace corvane

// The debugger's own parts: the framing of messages, where breakpoints land and when they
// stop, a session over an in-memory channel, and the start-up that opens a channel only
// when the environment asks for one.
#include "debug/debugger.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "debug/breakpoints.h"
#include "debug/dap_framing.h"
#include "host/start_up.h"
#include "interp/interpreter.h"
#include "keywords/language.h"
#include "support/recording_ports.h"

namespace corvane {
namespace {

using nlohmann::json;

// The reader must keep partial input between calls to Add, since a chunk may end inside the header
// name, the blank line or the body.
TEST(DapReader, CutsBodiesOutOfTheStream) {
    struct Case {
        std::vector<std::string> chunks;
        std::vector<std::string> bodies;  // "" is a malformed message
    };
    // Header names match in any case, and headers other than the length are skipped. A bad length
    // is malformed as soon as the header ends, and 5000 bytes with no end of header are malformed
    // too, so waiting does not go on without limit. A body that is merely short yields nothing
    // yet.
    const std::vector<Case> cases = {
        {{"Content-Length: 2\r\n\r\n{}"}, {"{}"}},
        {{"Content-Len", "gth: 3\r\n\r", "\n[1", "]"}, {"[1]"}},
        {{"Content-Length: 1\r\n\r\n1Content-Length: 1\r\n\r\n2"}, {"1", "2"}},
        {{"content-length:1\r\nX-Other: y\r\n\r\n7"}, {"7"}},
        {{"X-Other: y\r\n\r\n{}"}, {""}},
        {{"Content-Length: 99999999999\r\n\r\n"}, {""}},
        {{"Content-Length: -1\r\n\r\n"}, {""}},
        {{std::string(5000, 'x')}, {""}},
        {{"Content-Length: 5\r\n\r\nabc"}, {}},
    };
    for (const Case& test : cases) {
        DapReader reader;
        std::vector<std::string> bodies;
        for (const std::string& chunk : test.chunks) {
            reader.Add(chunk);
            // One chunk can hold several messages, so Next is called until it has no more. It must
            // also move past a malformed message, or this loop would not end.
            while (auto body = reader.Next())
                bodies.push_back(*body);
        }
        EXPECT_EQ(bodies, test.bodies) << test.chunks.front();
    }
}

// Line numbers here count from 0. Blank lines, labels and REM lines in any case are passed over,
// so a breakpoint on index 0 lands on 3, and one on the last label lands nowhere.
TEST(Breakpoints, LandOnTheNextLineThatRuns) {
    const std::vector<std::string> lines = {"REM top", "",     ":Start", "  %A = 1", "  rem low",
                                            "INFO x",  ":Sub", "",       "EXIT",     ":Empty"};
    struct Case {
        std::size_t from;
        std::optional<std::size_t> lands;
    };
    for (const Case& test : {Case{0, 3}, Case{3, 3}, Case{4, 5}, Case{6, 8}, Case{9, {}}})
        EXPECT_EQ(NextRunningLine(lines, test.from), test.lands) << test.from;
    // A label is found with or without its colon and in any case. The break goes on the first
    // running line behind it: :Start is at 2, so the answer is 3.
    EXPECT_EQ(LabelBreakLine(lines, "start"), std::optional<std::size_t>(3));
    EXPECT_EQ(LabelBreakLine(lines, ":SUB"), std::optional<std::size_t>(8));
    // A label with nothing to run behind it gives the same answer as a label that does not exist.
    EXPECT_EQ(LabelBreakLine(lines, "Empty"), std::nullopt);
    EXPECT_EQ(LabelBreakLine(lines, "Nowhere"), std::nullopt);
}

// A bare number means that hit and every later one, as >= does. An equals sign stops once, and %
// stops at each multiple, so "%2" stops at hits 2, 4 and 6.
TEST(Breakpoints, HitCountsStopWhenTheirCountSays) {
    struct Case {
        std::string text;
        std::vector<int> stopsAt;  // of the hits 1 to 6
    };
    const std::vector<Case> cases = {
        {"3", {3, 4, 5, 6}}, {">=3", {3, 4, 5, 6}}, {">3", {4, 5, 6}},
        {"=3", {3}},         {"== 3", {3}},         {"%2", {2, 4, 6}},
    };
    for (const Case& test : cases) {
        const std::optional<HitCount> count = ReadHitCount(test.text);
        ASSERT_TRUE(count) << test.text;
        std::vector<int> stops;
        for (int hit = 1; hit <= 6; ++hit)
            if (count->Stops(hit)) stops.push_back(hit);
        EXPECT_EQ(stops, test.stopsAt) << test.text;
    }
    // A text is refused as a whole when any of it cannot be read, as in "3x". "%0" is refused
    // because no hit can be a multiple of zero.
    for (const char* refused : {"", "x", "%0", "-2", ">", "3x"})
        EXPECT_FALSE(ReadHitCount(refused)) << refused;
}

// The client's side of a channel: each Receive hands over the next chunk; when none is
// left the client has gone.
class ScriptedChannel final : public DebugChannel {
public:
    explicit ScriptedChannel(std::vector<std::string> chunks)
        : chunks_(chunks.begin(), chunks.end()) {}
    // What the debugger sends goes through a DapReader of its own, so its framing is checked along
    // with its content. One call may carry part of a message or several.
    bool Send(std::string_view bytes) override {
        reader_.Add(bytes);
        while (auto body = reader_.Next())
            sent.push_back(json::parse(*body));
        return true;
    }
    // The timeout is ignored, as the next chunk is there at once. The bytes are appended, because
    // the caller's buffer may still hold earlier ones.
    bool Receive(std::string& into, int) override {
        if (chunks_.empty()) return false;
        into += chunks_.front();
        chunks_.pop_front();
        return true;
    }
    // The response to the request of that sequence number.
    json ResponseTo(int seq) const {
        // The type is tested first because events carry no request_seq, and a const json must not
        // be indexed by a key it lacks.
        for (const json& message : sent)
            if (message["type"] == "response" && message["request_seq"] == seq) return message;
        // A null value makes the comparisons in a test fail when the answer never came.
        return nullptr;
    }
    std::vector<json> sent;

private:
    std::deque<std::string> chunks_;
    DapReader reader_;
};

// The result is a complete message with its length header, ready to be one chunk of a
// ScriptedChannel.
std::string Request(int seq, const std::string& command, json arguments = json::object()) {
    return Framed(
        json{{"seq", seq}, {"type", "request"}, {"command", command}, {"arguments", arguments}}
            .dump());
}

// All requests are queued before the script starts. Configure takes those up to configurationDone,
// and the stop at the breakpoint takes the rest until continue. A request added to the list must
// therefore stand where the debugger will be when it reads it.
TEST(Debugger, AnswersEveryRequestAndRefusesWhatItCannotDo) {
    testing::RecordingPorts recording;
    Interpreter in(recording.ports, ScriptLanguage());
    in.ScriptLines = {"%A = 1", "", "INFO %A", "%A = 2"};
    ScriptedChannel channel({
        Request(1, "launch", {{"program", "/scripts/t.cvs"}}),
        Request(2, "next"),
        Request(3, "setBreakpoints", {{"breakpoints", json::array({{{"line", 2}}})}}),
        Request(4, "configurationDone"),
        "Content-Length: 5\r\n\r\n{nope",
        Request(5, "frobnicate"),
        Request(6, "stackTrace", {{"threadId", "one"}}),
        Request(7, "setBreakpoints", {{"breakpoints", "all"}}),
        Request(8, "evaluate", {{"expression", "@SUCC(%A) and more"}}),
        Request(9, "continue"),
    });
    Debugger debugger(in, channel, {});
    // This has to come before StartScript: it places the breakpoint that the run then meets.
    ASSERT_TRUE(debugger.Configure());
    in.Debugger = &debugger;
    in.StartScript();

    EXPECT_EQ(channel.ResponseTo(2)["message"], "the program has not started yet");
    const json placed = channel.ResponseTo(3)["body"]["breakpoints"][0];
    EXPECT_EQ(placed["line"], 3);
    EXPECT_EQ(placed["message"], "moved to line 3, the next line that runs");
    // A body that cannot be parsed has no sequence number to answer to, so its response carries 0.
    EXPECT_EQ(channel.ResponseTo(0)["message"], "malformed message");
    EXPECT_EQ(channel.ResponseTo(5)["message"], "unknown request \"frobnicate\"");
    // A wrongly typed argument does not end the session: the thread "one" still gets its stack,
    // and the breakpoints "all" still get a successful answer.
    EXPECT_EQ(channel.ResponseTo(6)["body"]["stackFrames"][0]["line"], 3);
    EXPECT_EQ(channel.ResponseTo(7)["success"], true);
    // At the stop %A is 1, so @SUCC(%A) gives 2 and the text behind it is kept. The message box
    // below still shows 1, so evaluating left the variable alone.
    EXPECT_EQ(channel.ResponseTo(8)["body"]["result"], "2 and more");
    EXPECT_EQ(channel.ResponseTo(9)["success"], true);
    // The last line ran after continue and set %A to 2.
    EXPECT_EQ(in.Variables[9], "2");
    EXPECT_EQ(recording.boxes, std::vector<std::string>{"Corvane|1|64"});
}

TEST(Debugger, StepsIntoAGosubAndOutToTheLineBehindIt) {
    testing::RecordingPorts recording;
    Interpreter in(recording.ports, ScriptLanguage());
    // STOP keeps the main part from running on into :Sub after the GOSUB has returned.
    in.ScriptLines = {"GOSUB Sub", "INFO back", "STOP", ":Sub", "", "%A = 1", "EXIT"};
    ScriptedChannel channel({
        Request(1, "launch", {{"program", "t.cvs"}, {"stopOnEntry", true}}),
        Request(2, "configurationDone"),
        Request(3, "stepIn"),
        Request(4, "stackTrace"),
        Request(5, "stepOut"),
        Request(6, "stackTrace"),
        Request(7, "continue"),
    });
    Debugger debugger(in, channel, {});
    ASSERT_TRUE(debugger.Configure());
    in.Debugger = &debugger;
    in.StartScript();

    std::vector<std::string> stops;
    for (const json& message : channel.sent)
        if (message["type"] == "event" && message["event"] == "stopped")
            stops.push_back(message["body"]["reason"]);
    EXPECT_EQ(stops, (std::vector<std::string>{"entry", "step", "step"}));
    const auto frames = [&](int seq) {
        std::vector<std::pair<std::string, int>> found;
        // The response is kept in a local because the loop refers into it. Looping over the
        // temporary directly would leave that reference dangling.
        const json response = channel.ResponseTo(seq);
        for (const json& frame : response["body"]["stackFrames"])
            found.emplace_back(frame["name"], frame["line"]);
        return found;
    };
    using Frames = std::vector<std::pair<std::string, int>>;
    // The innermost frame comes first. While the subroutine runs, the caller's frame stays on the
    // GOSUB line, and after stepOut it stands on the line behind it, which has not run yet.
    EXPECT_EQ(frames(4), (Frames{{":Sub", 6}, {"(start)", 1}}));
    EXPECT_EQ(frames(6), (Frames{{"(start)", 2}}));
    EXPECT_EQ(recording.boxes, std::vector<std::string>{"Corvane|back|64"});
}

// The dialog scope names each control by its kind, and each control's view shows the state
// its kind has: a check box's tick, a radio group's option, a list's selected item, and no
// state for a progress bar, whose text is its position.
TEST(Debugger, ShowsEachControlsKindAndState) {
    testing::RecordingPorts recording;
    Interpreter in(recording.ports, ScriptLanguage());
    in.ScriptLines = {
        "DIALOG CREATE,T,-1,0,300,300,CHECK(agree;10;10;;;Agree;2),"
        "RADIO(size;40;10;;;Size;S|M;m),LIST(lst;100;10),PROGRESS(prog;150;10;;;30)",
        "LIST lst,ADD,x", "DIALOG SET,prog,55", "STOP"};
    // The references are written out as numbers because the requests are queued before any answer
    // exists. The controls are numbered in the order of DIALOG CREATE, with the title ahead of
    // them, so reordering the controls means changing these too.
    ScriptedChannel channel({
        Request(1, "launch", {{"program", "t.cvs"}}),
        Request(2, "setBreakpoints", {{"breakpoints", json::array({{{"line", 4}}})}}),
        Request(3, "configurationDone"),
        // The dialog scope, then its controls by the references it gives them.
        Request(4, "variables", {{"variablesReference", 3}}),
        Request(5, "variables", {{"variablesReference", 1002}}),
        Request(6, "variables", {{"variablesReference", 1003}}),
        Request(7, "variables", {{"variablesReference", 1004}}),
        Request(8, "variables", {{"variablesReference", 1005}}),
        Request(9, "continue"),
    });
    Debugger debugger(in, channel, {});
    ASSERT_TRUE(debugger.Configure());
    in.Debugger = &debugger;
    in.StartScript();

    std::vector<std::string> kinds;
    const json scope = channel.ResponseTo(4)["body"]["variables"];
    for (const json& control : scope)
        kinds.push_back(control["name"].get<std::string>() + " " +
                        control["value"].get<std::string>());
    EXPECT_EQ(kinds, (std::vector<std::string>{"title T", "agree CHECK", "size RADIO", "lst LIST",
                                               "prog PROGRESS"}));
    // In a control's view, index 0 is the kind, 1 the text and 3 the state.
    const auto part = [&](int seq, std::size_t index) {
        return channel.ResponseTo(seq)["body"]["variables"][index]["value"].get<std::string>();
    };
    struct Case {
        int seq;
        std::string kind, text, state;
    };
    // The radio group's "m" picks the second of S|M, index 1 counted from 0 and in any case. The
    // list has an item but none is selected, hence -1. The bar began at 30 and shows the 55 set
    // later.
    for (const Case& test : {Case{5, "CHECK", "Agree", "2"}, Case{6, "RADIO", "Size", "1"},
                             Case{7, "LIST", "", "-1"}, Case{8, "PROGRESS", "55", ""}}) {
        EXPECT_EQ(part(test.seq, 0), test.kind);
        EXPECT_EQ(part(test.seq, 1), test.text) << test.kind;
        EXPECT_EQ(part(test.seq, 3), test.state) << test.kind;
    }
}

TEST(Debugger, ShowsThePackedProgramsScriptItself) {
    testing::RecordingPorts recording;
    Interpreter in(recording.ports, ScriptLanguage());
    in.ScriptLines = {"INFO one", "INFO two"};
    ScriptedChannel channel({
        Request(1, "launch", {{"program", "/programs/settings"}, {"stopOnEntry", true}}),
        Request(2, "configurationDone"),
        Request(3, "stackTrace"),
        Request(4, "source", {{"sourceReference", 1}}),
        Request(5, "continue"),
    });
    Debugger debugger(in, channel, {});
    ASSERT_TRUE(debugger.Configure());
    in.Debugger = &debugger;
    in.StartScript();
    const json trace = channel.ResponseTo(3);
    // The source is given as the last part of the program's path and a reference instead of a
    // path, so the client must ask for the text with a source request.
    EXPECT_EQ(trace["body"]["stackFrames"][0]["source"],
              (json{{"name", "settings"}, {"sourceReference", 1}}));
    // The text is built from the interpreter's lines, each closed by a newline, the last one too.
    EXPECT_EQ(channel.ResponseTo(4)["body"]["content"], "INFO one\nINFO two\n");
}

TEST(DebugStartUp, OpensAChannelOnlyWhenTheEnvironmentAsksForOne) {
    // The cast gives both entries the type const char*; a bare nullptr would leave the loop's list
    // without a single type.
    for (const char* address : {static_cast<const char*>(nullptr), "4711:secret"}) {
        if (address != nullptr) {
            ::setenv("CORVANE_DEBUG", address, 1);
        } else {
            ::unsetenv("CORVANE_DEBUG");
        }
        testing::RecordingPorts recording;
        std::vector<std::string> asked;
        DebugServices services;
        // The callback notes the address and hands back no channel, so RunScript has to carry on
        // without a debugger.
        services.connect = [&asked](std::string_view given) {
            asked.emplace_back(given);
            return std::unique_ptr<DebugChannel>();
        };
        // The variable must be set or removed before this call, since the environment is read
        // during start-up. It belongs to the whole process, so it is removed again after each
        // round.
        RunScript(recording.ports, StartupRules{{"ZORERC"}, true}, services);
        EXPECT_EQ(asked, address ? std::vector<std::string>{address} : std::vector<std::string>{});
        ::unsetenv("CORVANE_DEBUG");
    }
}

}  // namespace
}  // namespace corvane

/*
 * Holds a script run at chosen lines and answers a debug client's requests from inside the run's
 * own calls. Configure serves requests until the client is done; after that BeforeLine, Waiting
 * and Failed decide on stops and lead to Poll. Poll feeds the reader, and each whole body goes
 * through Handle and Serve, which change state_, step_ and the breakpoints. Stop keeps polling
 * until a request resumes or ends the run, so the interpreter stays inside that call meanwhile.
 * Once state_ is Ended, Configure, LookAtLine and Waiting return false.
 */
#include "debug/debugger.h"

#include <charconv>

#include "base/text.h"
#include "debug/run_views.h"
#include "interp/interpreter.h"
#include "interp/script_lines.h"

namespace corvane {
namespace {

using nlohmann::json;

constexpr int kThreadId = 1;
constexpr int kStoppedWaitMs = 50;
constexpr int kScriptReference = 1;
constexpr std::string_view kErrorFilter = "errors";

// The label that a line belongs to: the nearest one above it.
std::string LabelAbove(const LineBlock& lines, std::size_t line) {
    for (std::size_t i = std::min(line + 1, lines.size()); i-- > 0;) {
        if (IsLabelLine(lines[i])) return std::string(lines[i].substr(0, kLabelSignificant + 1));
    }
    return "(start)";
}

// The error numbers of a filter's condition: "12, 23".
std::vector<std::int32_t> ErrorNumbers(std::string_view text) {
    std::vector<std::int32_t> numbers;
    ForEachField(std::string(text), ',', [&](std::string_view field) {
        field = TrimControls(field);
        std::int32_t number = 0;
        const auto [stop, error] =
            std::from_chars(field.data(), field.data() + field.size(), number);
        // A field counts only when the number fills it: "12" is kept, "12x" or an empty field is
        // left out. from_chars skips no blanks, hence the trim before it.
        if (error == std::errc{} && stop == field.data() + field.size()) numbers.push_back(number);
        return true;
    });
    return numbers;
}

int IntArgument(const json& arguments, const char* name, int fallback) {
    const auto found = arguments.find(name);
    return found != arguments.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

std::string TextArgument(const json& arguments, const char* name) {
    const auto found = arguments.find(name);
    return found != arguments.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

// The flags promise what Serve and its helpers handle, such as setVariable or a breakpoint's
// logMessage, so the two have to change together.
json DebuggerCapabilities() {
    return {
        {"supportsConfigurationDoneRequest", true},
        {"supportsFunctionBreakpoints", true},
        {"supportsConditionalBreakpoints", true},
        {"supportsHitConditionalBreakpoints", true},
        {"supportsLogPoints", true},
        {"supportsSetVariable", true},
        {"supportsEvaluateForHovers", true},
        {"supportsExceptionInfoRequest", true},
        {"supportsExceptionFilterOptions", true},
        {"supportsTerminateRequest", true},
        {"exceptionBreakpointFilters",
         json::array({{{"filter", kErrorFilter},
                       {"label", "Run-time errors"},
                       {"description",
                        "Stops on the run-time errors whose numbers the "
                        "condition lists (\"12, 23\"), on every one without it"},
                       {"default", true},
                       {"supportsCondition", true},
                       {"conditionDescription", "error numbers, separated by commas"}}})},
    };
}

// The line flags get their size here, and BeforeLine indexes them without a range check, so the
// script's lines have to be loaded before and keep their number. in_ and channel_ are references
// and must outlive this object.
Debugger::Debugger(Interpreter& in, DebugChannel& channel, DebugServices services)
    : in_(in),
      channel_(channel),
      services_(std::move(services)),
      breakpoints_(in.ScriptLines.size()) {}

// Stopping on entry is a step into the first line: step_ makes BeforeLine leave its short path at
// once, and StepEnds holds for Step::In.
bool Debugger::Configure() {
    while (state_ == State::Configuring)
        Poll(kStoppedWaitMs);
    if (state_ == State::Ended) return false;
    if (stopOnEntry_) step_ = Step::In;
    return true;
}

bool Debugger::LookAtLine(std::size_t line) {
    if (pollCountdown_ <= 0) {
        pollCountdown_ = kPollLines;
        Poll(0);
    }
    // Stop would set the state back to Stopped, so an end seen by Poll has to leave first.
    if (state_ == State::Ended) return false;
    // A line's breakpoints count their hits and log also when a step or a pause stops there.
    json ids = json::array();
    bool onLabel = false;
    const bool breaks = breakpoints_.Flags(line) != 0 && BreakpointStops(line, ids, onLabel);
    // One stop is reported per line, a pause before a breakpoint and a breakpoint before a step.
    // Stop clears the pause and the step, so neither causes a second stop on the next line.
    if (pausePending_) {
        Stop(line, "pause", "paused");
    } else if (breaks) {
        Stop(line, onLabel ? "function breakpoint" : "breakpoint", "breakpoint",
             {{"hitBreakpointIds", ids}});
    } else if (step_ != Step::None && StepEnds()) {
        Stop(line, stopOnEntry_ ? "entry" : "step", stopOnEntry_ ? "at the start" : "stepped");
    }
    stopOnEntry_ = false;  // the first line that runs has come
    return state_ != State::Ended;
}

// Compares the GOSUB depth with the one Resume noted. From depth 2, a step over passes the lines
// at depth 3 and ends at 2, or at 1 when the line returned; a step out ends at 1. From depth 0 a
// step out has no depth to end at and runs until something else stops it.
bool Debugger::StepEnds() const {
    switch (step_) {
        case Step::In:
            return true;
        case Step::Over:
            return in_.GosubDepth <= stepDepth_;
        case Step::Out:
            return in_.GosubDepth < stepDepth_;
        case Step::None:
            break;
    }
    return false;
}

// Each breakpoint passes its condition, then its count, then logs or stops, so hits counts only
// the times the condition held. There is no early return, as one that stops must not keep the
// others from counting. The pointers reach into the stored breakpoints, which a request can
// replace, so nothing in this loop may call Poll.
bool Debugger::BreakpointStops(std::size_t line, json& ids, bool& onLabel) {
    bool stops = false;
    for (Breakpoint* breakpoint : breakpoints_.At(line)) {
        if (!breakpoint->condition.empty() && !ConditionHolds(breakpoint->condition)) continue;
        ++breakpoint->hits;
        if (breakpoint->hitCount && !breakpoint->hitCount->Stops(breakpoint->hits)) continue;
        if (!breakpoint->logMessage.empty()) {
            const DebugExpansion message = in_.ExpandForDebugger(breakpoint->logMessage);
            SendEvent("output", {{"category", "console"},
                                 {"output", message.text + "\n"},
                                 {"source", Source()},
                                 {"line", line + 1}});
            continue;
        }
        stops = true;
        // A line with breakpoints of both kinds has kLine set and is reported as "breakpoint", not
        // as "function breakpoint".
        onLabel = onLabel || (breakpoints_.Flags(line) & Breakpoints::kLine) == 0;
        ids.push_back(breakpoint->id);
    }
    return stops;
}

bool Debugger::ConditionHolds(const std::string& condition) {
    const DebugExpansion result = in_.ExpandForDebugger(condition);
    // Any text left after trimming counts as true, even "0"; an expression that fails counts as
    // false, so its breakpoint is passed over.
    return result.error == 0 && !TrimControls(result.text).empty();
}

// Lets a pause through while the script waits and no line runs. The test for Running keeps an end
// that Poll has just seen from being turned back into Stopped.
bool Debugger::Waiting() {
    Poll(0);
    if (pausePending_ && state_ == State::Running)
        Stop(static_cast<std::size_t>(in_.CurrentLine), "pause", "waits for an event");
    return state_ != State::Ended;
}

void Debugger::Failed() {
    if (!stopOnErrors_ || state_ == State::Ended) return;
    const bool listed = stopErrors_.empty() || std::find(stopErrors_.begin(), stopErrors_.end(),
                                                         in_.RunError) != stopErrors_.end();
    if (!listed) return;
    Stop(static_cast<std::size_t>(std::max(in_.CurrentLine - 1, 0)), "exception",
         "run-time error " + std::to_string(in_.RunError), {{"text", in_.ErrorReport()}});
}

void Debugger::Stop(std::size_t line, std::string_view reason, std::string_view description,
                    const json& extra) {
    // The state is set before the event goes out, since a failed Send sets Ended and that must
    // last; the loop below is then skipped. The null default of extra is no object and adds
    // nothing.
    state_ = State::Stopped;
    step_ = Step::None;
    pausePending_ = false;
    stopLine_ = line;
    json body{{"reason", reason},
              {"description", description},
              {"threadId", kThreadId},
              {"allThreadsStopped", true}};
    if (extra.is_object()) body.update(extra);
    SendEvent("stopped", std::move(body));
    // Requests are served from in here: Resume makes the state Running, a disconnect or a lost
    // channel makes it Ended, and either lets the interpreter go on.
    while (state_ == State::Stopped) {
        Poll(kStoppedWaitMs);
        if (services_.keepAlive) services_.keepAlive();
    }
}

void Debugger::Poll(int timeoutMs) {
    std::string bytes;
    if (!channel_.Receive(bytes, timeoutMs)) {
        state_ = State::Ended;  // the adapter has gone: the run ends
        return;
    }
    reader_.Add(bytes);
    // The bytes may hold several messages or part of one; what is not whole yet stays in the
    // reader for a later Poll.
    while (std::optional<std::string> body = reader_.Next())
        Handle(*body);
}

void Debugger::Handle(const std::string& body) {
    // With exceptions off, bad JSON gives a discarded value, which is no object. The empty text
    // that DapReader::Next returns for a bad header ends the same way, so both get the refusal
    // below.
    json message = json::parse(body, nullptr, false);
    const bool request = message.is_object() && message.value("type", "") == "request" &&
                         message.contains("command") && message["command"].is_string();
    if (!request) {
        Refuse({{"seq", 0}, {"command", ""}}, "malformed message");
        return;
    }
    // Serve's helpers read request["arguments"] from a const value, where a missing key is
    // undefined behaviour, so an object is put there first.
    if (!message.contains("arguments") || !message["arguments"].is_object())
        message["arguments"] = json::object();
    try {
        Serve(message);
    } catch (const json::exception&) {
        // A field of the wrong type somewhere in the request.
        Refuse({{"seq", 0}, {"command", message["command"]}}, "malformed message");
    }
}

void Debugger::Serve(const json& request) {
    const std::string command = request["command"];
    if (command == "disconnect" || command == "terminate") {
        Respond(request);
        state_ = State::Ended;
        return;
    }
    if (command == "threads") {
        Respond(request, {{"threads", json::array({{{"id", kThreadId}, {"name", "script"}}})}});
        return;
    }
    if (command == "source") {
        Respond(request, {{"content", ScriptText()}, {"mimeType", "text/x-corvane"}});
        return;
    }
    if (command == "pause") {
        // Only notes the wish; LookAtLine or Waiting makes the stop, so that Stop with its own
        // polling does not start inside Poll. In other states the request is just answered.
        if (state_ == State::Running) pausePending_ = true;
        Respond(request);
        return;
    }
    if (ServeSetup(command, request)) return;
    if (ServeWhileStopped(command, request)) return;
    Refuse(request, "unknown request \"" + command + "\"");
}

// The requests that configure the session, at its start or while it runs.
bool Debugger::ServeSetup(const std::string& command, const json& request) {
    const json& arguments = request["arguments"];
    if (command == "launch" || command == "attach") {
        if (state_ != State::Configuring) {
            Refuse(request, "the program has been launched already");
        } else {
            program_ = TextArgument(arguments, "program");
            stopOnEntry_ = arguments.value("stopOnEntry", false) == true;
            Respond(request);
            SendEvent("initialized");
        }
    } else if (command == "setBreakpoints") {
        Respond(request, SetLineBreakpoints(arguments));
    } else if (command == "setFunctionBreakpoints") {
        Respond(request, SetLabelBreakpoints(arguments));
    } else if (command == "setExceptionBreakpoints") {
        SetExceptionFilters(arguments);
        Respond(request);
    } else if (command == "configurationDone") {
        // It is this request, not launch, that ends Configure. The test keeps a repeated one from
        // setting a stopped run going.
        if (state_ == State::Configuring) state_ = State::Running;
        Respond(request);
    } else {
        return false;
    }
    return true;
}

// The requests that need a stopped run: going on, and looking at its state.
bool Debugger::ServeWhileStopped(const std::string& command, const json& request) {
    // The list decides what is refused without a stop, and the last branch below takes whatever
    // the others leave, now exceptionInfo. A command added here needs a branch of its own.
    static constexpr std::string_view kNeedStop[] = {
        "continue", "next",      "stepIn",      "stepOut",  "stackTrace",
        "scopes",   "variables", "setVariable", "evaluate", "exceptionInfo",
    };
    if (std::find(std::begin(kNeedStop), std::end(kNeedStop), command) == std::end(kNeedStop))
        return false;
    if (state_ != State::Stopped) {
        Refuse(request, state_ == State::Configuring ? "the program has not started yet"
                                                     : "the program is running, not stopped");
        return true;
    }
    const json& arguments = request["arguments"];
    if (command == "continue") {
        Respond(request, {{"allThreadsContinued", true}});
        Resume(Step::None);
    } else if (command == "next" || command == "stepIn" || command == "stepOut") {
        Respond(request);
        Resume(command == "next" ? Step::Over : command == "stepIn" ? Step::In : Step::Out);
    } else if (command == "stackTrace") {
        json frames = StackTrace();
        const auto total = frames.size();
        Respond(request, {{"stackFrames", std::move(frames)}, {"totalFrames", total}});
    } else if (command == "scopes") {
        Respond(request, {{"scopes", Scopes()}});
    } else if (command == "variables") {
        Respond(request,
                {{"variables", VariablesOf(in_, IntArgument(arguments, "variablesReference", 0),
                                           IntArgument(arguments, "start", 0),
                                           IntArgument(arguments, "count", 0))}});
    } else if (command == "setVariable") {
        const std::string name = TextArgument(arguments, "name");
        const std::string value = TextArgument(arguments, "value");
        // "%A" has two characters, and the second one picks the slot. The value is stored as it
        // came; only the answer is made printable.
        if (IntArgument(arguments, "variablesReference", 0) != kVariablesScope ||
            name.size() != 2 || in_.VariableSlot(name[1]) == nullptr) {
            Refuse(request, "only the script's variables %1 to %9 and %A to %Z can be set");
        } else {
            *in_.VariableSlot(name[1]) = value;
            Respond(request, {{"value", Printable(value)}});
        }
    } else if (command == "evaluate") {
        const json result = Evaluate(arguments);
        if (result.contains("error")) {
            Refuse(request, result["error"].get<std::string>());
        } else {
            Respond(request, result);
        }
    } else {
        Respond(request, {{"exceptionId", "error " + std::to_string(in_.RunError)},
                          {"description", in_.RunError != 0 ? in_.ErrorReport() : ""},
                          {"breakMode", "always"}});
    }
    return true;
}

// StepEnds measures against the depth noted here. Running is set before the event, so that a
// failed Send can still end the session.
void Debugger::Resume(Step step) {
    step_ = step;
    stepDepth_ = in_.GosubDepth;
    state_ = State::Running;
    SendEvent("continued", {{"threadId", kThreadId}, {"allThreadsContinued", true}});
}

json Debugger::SetLineBreakpoints(const json& arguments) {
    std::vector<Breakpoint> placed;
    json answers = json::array();
    const auto found = arguments.find("breakpoints");
    const json requested = found != arguments.end() && found->is_array() ? *found : json::array();
    for (const json& wanted : requested) {
        const int line = IntArgument(wanted, "line", 0);
        const std::optional<std::size_t> runs =
            line >= 1 ? NextRunningLine(in_.ScriptLines, static_cast<std::size_t>(line - 1))
                      : std::nullopt;
        json answer{{"verified", runs.has_value()}};
        const std::string hitText = TextArgument(wanted, "hitCondition");
        const std::optional<HitCount> hitCount = ReadHitCount(hitText);
        if (!runs) {
            answer["message"] = "no line runs here or below";
            answer["line"] = line;
        } else if (!hitText.empty() && !hitCount) {
            answer["verified"] = false;
            answer["message"] = "the hit count is a number, >N, >=N, =N or %N";
            answer["line"] = line;
        } else {
            const std::size_t at = runs.value_or(0);
            Breakpoint breakpoint{breakpoints_.NextId(),
                                  at,
                                  TextArgument(wanted, "condition"),
                                  hitCount,
                                  TextArgument(wanted, "logMessage"),
                                  0};
            answer["id"] = breakpoint.id;
            answer["line"] = at + 1;
            if (static_cast<int>(at) + 1 != line)
                answer["message"] =
                    "moved to line " + std::to_string(at + 1) + ", the next line that runs";
            placed.push_back(std::move(breakpoint));
        }
        answers.push_back(std::move(answer));
    }
    // The request carries the whole set: breakpoints left out are gone, and those sent again start
    // with new ids and no hits.
    breakpoints_.Replace(Breakpoints::kLine, std::move(placed));
    return {{"breakpoints", std::move(answers)}};
}

json Debugger::SetLabelBreakpoints(const json& arguments) {
    std::vector<Breakpoint> placed;
    json answers = json::array();
    const auto found = arguments.find("breakpoints");
    const json requested = found != arguments.end() && found->is_array() ? *found : json::array();
    for (const json& wanted : requested) {
        const std::string label = TextArgument(wanted, "name");
        const std::optional<std::size_t> runs = LabelBreakLine(in_.ScriptLines, label);
        json answer{{"verified", runs.has_value()}};
        if (!runs) {
            answer["message"] = "no label :" + label + " with a line that runs behind it";
        } else {
            Breakpoint breakpoint{breakpoints_.NextId(),
                                  *runs,
                                  TextArgument(wanted, "condition"),
                                  ReadHitCount(TextArgument(wanted, "hitCondition")),
                                  "",
                                  0};
            answer["id"] = breakpoint.id;
            answer["line"] = *runs + 1;
            answer["source"] = Source();
            placed.push_back(std::move(breakpoint));
        }
        answers.push_back(std::move(answer));
    }
    breakpoints_.Replace(Breakpoints::kLabel, std::move(placed));
    return {{"breakpoints", std::move(answers)}};
}

void Debugger::SetExceptionFilters(const json& arguments) {
    // The request replaces the earlier setting as a whole. The plain filter leaves stopErrors_
    // empty, which Failed takes as every error; an option with "12, 23" narrows it to those two.
    stopOnErrors_ = false;
    stopErrors_.clear();
    const json filters = arguments.value("filters", json::array());
    for (const json& filter : filters)
        stopOnErrors_ = stopOnErrors_ || (filter.is_string() && filter == kErrorFilter);
    const json options = arguments.value("filterOptions", json::array());
    for (const json& option : options) {
        if (!option.is_object() || option.value("filterId", "") != kErrorFilter) continue;
        stopOnErrors_ = true;
        stopErrors_ = ErrorNumbers(TextArgument(option, "condition"));
    }
}

json Debugger::StackTrace() const {
    json frames = json::array();
    const auto frame = [&](std::size_t line) {
        frames.push_back({{"id", frames.size() + 1},
                          {"name", LabelAbove(in_.ScriptLines, line)},
                          {"line", line + 1},
                          {"column", 1},
                          {"source", Source()}});
    };
    // The innermost frame comes first: the stop line, then the GOSUB entries from the top down. At
    // depth 2 these are entries 1 and 0, and the frames get the ids 1 to 3.
    frame(stopLine_);
    for (int depth = in_.GosubDepth; depth > 0; --depth)
        frame(static_cast<std::size_t>(in_.GosubStack[static_cast<std::size_t>(depth - 1)].line));
    return frames;
}

json Debugger::Evaluate(const json& arguments) {
    const std::string expression = TextArgument(arguments, "expression");
    // Only text typed in the console may become a user action; the same text from a hover is just
    // expanded.
    if (TextArgument(arguments, "context") == "repl" && services_.userAction &&
        services_.userAction(expression)) {
        return {{"result", "the user's action comes when the script waits: " + expression},
                {"variablesReference", 0}};
    }
    const DebugExpansion expansion = in_.ExpandForDebugger(expression);
    if (expansion.error != 0) {
        return {{"error", "error " + std::to_string(expansion.error) +
                              (expansion.reason.empty() ? "" : " (" + expansion.reason + ")")}};
    }
    return {{"result", Printable(expansion.text)}, {"variablesReference", 0}};
}

// A script source is shown from its file; the script of a packed program, which the
// client cannot read, comes from the runtime (the source request).
json Debugger::Source() const {
    const std::string name(in_.ports.paths.FileNamePart(program_));
    // ".cvs" alone is too short to count; "demo.cvs" and "DEMO.CVS" do.
    const bool fromFile =
        name.size() > 4 &&
        EqualsIgnoringCase(std::string_view(name).substr(name.size() - 4), ".cvs");
    if (fromFile) return {{"name", name}, {"path", program_}};
    return {{"name", name.empty() ? "script" : name}, {"sourceReference", kScriptReference}};
}

std::string Debugger::ScriptText() const {
    std::string text;
    for (const std::string_view line : in_.ScriptLines) {
        text += Printable(line);
        text += '\n';
    }
    return text;
}

void Debugger::Respond(const json& request, json body) {
    Send({{"type", "response"},
          {"request_seq", request.value("seq", 0)},
          {"command", request.value("command", "")},
          {"success", true},
          {"body", std::move(body)}});
}

void Debugger::Refuse(const json& request, std::string_view message) {
    Send({{"type", "response"},
          {"request_seq", request.value("seq", 0)},
          {"command", request.value("command", "")},
          {"success", false},
          {"message", message}});
}

void Debugger::SendEvent(std::string_view event, json body) {
    Send({{"type", "event"}, {"event", event}, {"body", std::move(body)}});
}

void Debugger::Send(json message) {
    message["seq"] = ++seq_;
    // Text that is not valid UTF-8 would make dump throw; replace puts U+FFFD in its place. A
    // failed send ends the session, which the loops in Configure and Stop then see.
    if (!channel_.Send(Framed(message.dump(-1, ' ', false, json::error_handler_t::replace))))
        state_ = State::Ended;
}

}  // namespace corvane

#include "system/launching.h"

#include "base/conversions.h"
#include "interp/interpreter.h"
#include "platform/user_interface.h"
#include "system/system_state.h"
#include "system/system_words.h"

namespace corvane {
namespace {

constexpr int kWaitStepMilliseconds = 100;
constexpr int kShowNormal = 5, kShowHidden = 0, kShowMaximized = 3, kShowMinimized = 2;

// The WAIT and priority arguments that close RUN and SHELL.
struct WaitAndPriority {
    bool wait;
    PriorityClass priority;
};

// The order of the two reads is the order of the arguments. A first word other than WAIT means no
// waiting, and an unknown priority word means normal priority.
WaitAndPriority ReadWaitAndPriority(Interpreter& in) {
    const bool wait = EqualsIgnoringCase(in.NextArg(), "WAIT");
    return {wait, PriorityClassOf(in.NextArg())};
}

// Takes LaunchProgram's result, where -1 stands for failure.
void ReportLaunch(Interpreter& in, std::int32_t result) {
    SystemOf(in).LastExitCode = result;
    in.NumberValid = result != -1;
}

void RunWithShowMode(Interpreter& in, int showMode) {
    const std::string commandLine = in.RequireArg();
    if (in.Failed()) return;
    ProgramAndParameters split = SplitCommandLine(commandLine);
    const WaitAndPriority options = ReadWaitAndPriority(in);
    const LaunchRequest request{
        "open", std::move(split.program), std::move(split.parameters), {}, showMode};
    ReportLaunch(in, LaunchProgram(in, request, options.wait, options.priority));
}

}  // namespace

// Quotes may enclose just a part of the name and are dropped, and blanks inside them do not end
// it: "C:\my dir"\a.exe /x gives the program C:\my dir\a.exe and the parameters /x. Quotes in the
// parameters are kept.
ProgramAndParameters SplitCommandLine(std::string_view commandLine) {
    std::string program;
    std::size_t pos = 0;
    bool ended = false;
    while (pos < commandLine.size() && !ended) {
        const char c = commandLine[pos];
        if (c == '"') {
            const std::size_t close = commandLine.find('"', pos + 1);
            // Without a closing quote the rest of the line belongs to the name, and pos ends up
            // past the end, which stops the loop.
            const std::size_t stop = close == std::string_view::npos ? commandLine.size() : close;
            program.append(commandLine.substr(pos + 1, stop - pos - 1));
            pos = stop + 1;
        } else if (c == ' ') {
            ended = true;
        } else {
            program += c;
            ++pos;
        }
    }
    // pos is on the blank that ends the name, or past the end.
    if (!ended || pos + 1 >= commandLine.size()) {
        return {program, {}};
    }
    std::size_t first = pos + 1;
    while (first < commandLine.size() && commandLine[first] == ' ')
        ++first;
    // If only blanks followed the name, first equals the size, for which substr gives an empty
    // text. Longer parameters are cut at kMaxRunParameters.
    return {program, std::string(commandLine.substr(first, kMaxRunParameters))};
}

PriorityClass PriorityClassOf(std::string_view word) {
    static constexpr auto kClasses = kPriorityWords.Bind<PriorityClass>({
        {"HIGH", PriorityClass::High},
        {"REALTIME", PriorityClass::RealTime},
        {"IDLE", PriorityClass::Idle},
    });
    const auto* selected = kClasses.Select(word);
    return selected != nullptr ? selected->value : PriorityClass::Normal;
}

std::int32_t LaunchProgram(Interpreter& in, const LaunchRequest& request, bool wait,
                           PriorityClass priority) {
    const LaunchOutcome outcome = in.ports.launcher.Launch(request);
    if (!outcome.carriedOut) return -1;
    // The pointer is borrowed: outcome owns the process and must outlive its use below.
    LaunchedProcess* process = outcome.process.get();
    // A launch can be carried out without giving a process. That is a success when nobody waits,
    // but a failure when an exit code was asked for.
    if (process == nullptr) return wait ? -1 : 0;
    // Normal makes no call, so the process keeps the priority it started with.
    if (priority != PriorityClass::Normal) process->SetPriority(priority);
    if (!wait) return 0;
    // The dialog stays live while the script waits: its events are recorded meanwhile.
    while (!process->WaitForExit(kWaitStepMilliseconds))
        in.ports.ui.ProcessMessages();
    // An exit code that cannot be read counts as failure, -1.
    return process->ExitCode().value_or(-1);
}

void CommandRun(Interpreter& in) {
    RunWithShowMode(in, kShowNormal);
}

void CommandRunh(Interpreter& in) {
    RunWithShowMode(in, kShowHidden);
}

void CommandRunm(Interpreter& in) {
    RunWithShowMode(in, kShowMaximized);
}

void CommandRunz(Interpreter& in) {
    RunWithShowMode(in, kShowMinimized);
}

void CommandShell(Interpreter& in) {
    LaunchRequest request;
    request.verb = in.NextArg();
    request.file = in.RequireArg();
    request.parameters = in.NextArg();
    request.directory = in.NextArg();
    if (in.Failed()) return;
    request.showMode = kShowNormal;
    const WaitAndPriority options = ReadWaitAndPriority(in);
    ReportLaunch(in, LaunchProgram(in, request, options.wait, options.priority));
}

// After a launch that did not wait this is 0, after a failed one -1, and after a wait the
// program's exit code.
void FunctionRetcode(Interpreter& in) {
    in.FuncArgView();  // the argument is not used
    IntToText(SystemOf(in).LastExitCode, in.CallResult());
}

}  // namespace corvane

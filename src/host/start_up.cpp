// Start-up: the program's role, the source of its script and the initial run state.
#include "host/start_up.h"

#include "base/container.h"
#include "base/page_text.h"
#include "dialog/dialog_state.h"
#include "host/runtime_texts.h"
#include "interp/interpreter.h"
#include "keywords/language.h"
#include "lists/list_store.h"
#include "platform/debug_channel.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/system_information.h"
#include "platform/user_interface.h"
#include "system/system_state.h"

namespace corvane {
namespace {

// The exit statuses of the warning scripts, those of the BSD convention for input that
// cannot be opened and for input that is not as it must be; the run-time errors of the
// language itself are 1 to 28. A script source named instead of a program is input that is
// not as it must be.
constexpr int kCannotOpenStatus = 66;
constexpr int kCorruptStatus = 65;

constexpr std::string_view kBannerProductLines =
    "@CR()Runs the script attached to a compiled program."
    "@CR()Start it with the program file and its arguments.";

// The file-name part of a path cut before its first dot.
std::string_view BaseName(const PathRules& paths, std::string_view path) {
    const std::string_view name = paths.FileNamePart(path);
    return name.substr(0, name.find('.'));
}

// The extension from the last dot on, or nothing when a separator follows that dot.
std::string_view Extension(const PathRules& paths, std::string_view path) {
    const std::string_view name = paths.FileNamePart(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
}

bool IsProgramFile(const PathRules& paths, std::string_view path, const StartupRules& rules) {
    if (path.empty()) return false;
    const std::string_view extension = Extension(paths, path);
    return EqualsIgnoringCase(extension, ".EXE") ||
           (rules.extensionlessPrograms && extension.empty());
}

bool IsRuntimeName(std::string_view fileName, const StartupRules& rules) {
    for (std::string_view name : rules.runtimeNames) {
        if (EqualsIgnoringCase(fileName, name)) return true;
    }
    return false;
}

std::string FirstArgument(const std::string& commandLine) {
    std::string argument;
    int index = 0;
    ForEachField(commandLine, ' ', [&](std::string_view field) {
        if (index++ == 1) argument.assign(field);
        return index < 2;
    });
    return argument;
}

// Fills ScriptLines; false when memory ran out, which the run reports as an unexpected
// error rather than blaming the file. A script source given to the runtime is pointed to
// cvpack; anything else that is no program file shows the banner.
bool LoadScript(Interpreter& in, const StartupRules& rules) {
    if (EqualsIgnoringCase(Extension(in.ports.paths, in.ScriptPath), ".cvs")) {
        in.ScriptLines = LineBlock{ScriptSourceWarningLine(in.ScriptPath)};
        in.StartupStatus = kCorruptStatus;
        return true;
    }
    if (!IsProgramFile(in.ports.paths, in.ScriptPath, rules)) {
        in.ScriptLines = LineBlock{"INFO " + VersionText() + std::string(kBannerProductLines)};
        return true;
    }
    const std::unique_ptr<std::istream> file = in.ports.files.OpenRegularFile(in.ScriptPath);
    int codePage = kDefaultCodePage;
    const ContainerResult result =
        file ? ReadAttachedScript(*file, in.ScriptLines, &codePage) : ContainerResult::Unreadable;
    switch (result) {
        case ContainerResult::Found:
            SetProgramCodePage(codePage);
            in.ports.ui.SetApplicationIcon(in.ScriptPath);
            break;
        case ContainerResult::Unreadable:
            in.ScriptLines = LineBlock{"WARN Cannot open EXE file."};
            in.StartupStatus = kCannotOpenStatus;
            in.ports.ui.ReportDiagnostic("cannot open the program file " + in.ScriptPath);
            break;
        case ContainerResult::Missing:
            in.ScriptLines = LineBlock{"WARN Exe is corrupt."};
            in.StartupStatus = kCorruptStatus;
            in.ports.ui.ReportDiagnostic("no script is attached to " + in.ScriptPath);
            break;
        case ContainerResult::OutOfMemory:
            in.ports.ui.ReportDiagnostic("out of memory while reading the script of " +
                                         in.ScriptPath);
            return false;
    }
    return true;
}

// "--help" or "--version" as the runtime's first argument shows the usage or the version
// instead of a run, unless a program file of that name is there to run.
bool ShowAskedText(Ports& ports, std::string_view runtimeName, const std::string& argument,
                   const StartupRules& rules) {
    if (argument != "--help" && argument != "--version") return false;
    if (IsProgramFile(ports.paths, argument, rules) && ports.files.FileExists(argument))
        return false;
    ports.ui.ShowRuntimeText(std::string(kApplicationTitle),
                             argument == "--help" ? UsageText(runtimeName) : VersionText());
    return true;
}

// Runs the script under the debugger that CORVANE_DEBUG asks for, or as it stands without
// one. A debugger that cannot be reached, or that ends the session before the script runs,
// ends the run: the author asked for a debugged run.
void StartRun(Interpreter& in, const DebugServices& services) {
    const std::optional<std::string> address =
        in.ports.system.EnvironmentVariable(std::string(kDebugChannelVariable));
    if (!address || address->empty() || !services.connect) {
        in.StartScript();
        return;
    }
    const std::unique_ptr<DebugChannel> channel = services.connect(*address);
    if (channel == nullptr) {
        in.ports.ui.ReportDiagnostic("cannot reach the debugger at " + *address);
        in.Terminate();
        return;
    }
    Debugger debugger(in, *channel, services);
    if (!debugger.Configure()) {
        in.Terminate();
        return;
    }
    in.Debugger = &debugger;
    in.StartScript();
    in.Debugger = nullptr;
}

}  // namespace

void Interpreter::SetScriptPath(const std::string& path) {
    ScriptPath = path;
    ScriptDir = ports.paths.DirectoryPart(ScriptPath);
    ScriptSettingsKey = "UserScripts\\" + std::string(BaseName(ports.paths, ScriptPath));
}

void Interpreter::InitRunState(const std::string& commandLine, RunMode mode) {
    Mode = mode;
    for (std::string& variable : Variables)
        variable.clear();
    const std::string targets =
        std::string(";;%1;%2;%3;%4;%5;%6;%7;%8;%9").substr(static_cast<std::size_t>(mode) - 1);
    ParseFields(commandLine, targets, ' ');
    NumberValid = true;
    CurrentLine = 0;
    RepeatDepth = 0;
    GosubDepth = 0;
    DialogOf(*this).OnTopEnabled = false;
    PendingEvent.clear();
    ScriptTitle = ApplicationTitle;
    ShortNames = false;
    RegBufSize = 256;
    SleepTime = 50;
    FieldSep = '|';
    KeyDelay = 10;
    ListsOf(*this).Reset();
    SystemState& system = SystemOf(*this);
    system.LastExitCode = 0;
    system.DdeConnected = false;
    system.IniFileName = ResolveScriptFile("CV16.INI");
    system.DefaultIniInUse = true;
    system.IniSectionPrefix = "Program\\" + std::string(BaseName(ports.paths, ScriptPath));
}

int RunScript(Ports& ports, const StartupRules& rules, const DebugServices& debug) {
    Interpreter in(ports, ScriptLanguage());
    ports.ui.SetUnexpectedErrorHandler([&in] { in.AppException(); });
    const std::string commandLine = ports.environment.CommandLine();
    const std::string programPath = ports.environment.ProgramPath();
    RunMode mode = RunMode::Compiled;
    std::string scriptPath = programPath;
    if (IsRuntimeName(ports.paths.FileNamePart(programPath), rules)) {
        mode = RunMode::Runtime;
        scriptPath = FirstArgument(commandLine);
        if (ShowAskedText(ports, ports.paths.FileNamePart(programPath), scriptPath, rules)) {
            ports.ui.SetUnexpectedErrorHandler({});
            ports.ui.RequestTerminate();
            return 0;
        }
    }
    in.SetScriptPath(scriptPath);
    in.DecimalSeparator = ports.environment.DecimalSeparator();
    in.Locale = ports.system.Locale();
    const bool loaded = LoadScript(in, rules);
    in.InitRunState(commandLine, mode);
    if (loaded) {
        in.Trace.Start(ports.system.EnvironmentVariable("CORVANE_TRACE").value_or(""), ports.ui,
                       ports.files, in.ScriptPath);
        if (ports.system.EnvironmentVariable("CORVANE_SCAN_CHECK") == "1") in.CheckScans();
        StartRun(in, debug);
    } else {
        in.AppException();
    }
    ports.ui.SetUnexpectedErrorHandler({});
    return in.ExitStatus();
}

}  // namespace corvane

#pragma once
// Processes: launching programs and waiting for them, and the priority of processes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace corvane {

// The scheduling classes a script can ask for; the platform maps them to its own.
enum class PriorityClass { Normal, High, RealTime, Idle };

// What the shell is asked to carry out: a verb (empty for the file's default action) on a
// program or document, with its parameters, in a directory (empty for the current one).
struct LaunchRequest {
    std::string verb;
    std::string file;
    std::string parameters;
    std::string directory;
    int showMode = 5;  // the platform's window show-command value
};

// A process that a launch started. Destroying it lets go of the process, which runs on.
class LaunchedProcess {
public:
    virtual ~LaunchedProcess() = default;
    virtual void SetPriority(PriorityClass priority) = 0;
    // Waits at most the given time for the process to end; true when it has ended.
    virtual bool WaitForExit(int milliseconds) = 0;
    // The exit code of an ended process; none when the platform cannot read it.
    virtual std::optional<std::int32_t> ExitCode() = 0;
};

struct LaunchOutcome {
    bool carriedOut = false;                   // false: the shell refused the request
    std::unique_ptr<LaunchedProcess> process;  // none when no new process was started
};

// Starting programs: used alike by every host, since a console run launches for real.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    virtual LaunchOutcome Launch(const LaunchRequest& request) = 0;
    // The priority of the runtime's own process. OPTION PRIORITY calls this with the class
    // that PriorityClassOf (system/launching.h) gives for its word.
    virtual void SetOwnPriority(PriorityClass priority) = 0;
};

}  // namespace corvane

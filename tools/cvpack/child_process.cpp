/*
 * Starts a program with a given argument list, waits for it and returns its status, with one
 * implementation for Windows and one for POSIX systems. Both follow the same course: build the
 * arguments with the path first, start the child, wait while interrupts cannot end this process,
 * then put the former handling back. On POSIX the signal handler knows the child through the
 * global childToStop, so one call at a time can be under way there.
 */
#include "child_process.h"

#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include "base/command_line.h"
#else
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <system_error>

#include "system_failure.h"

extern char** environ;
#endif

namespace corvane::cvpack {

#ifdef _WIN32
namespace {

// The child, attached to the same console, gets the interrupt and decides; this process
// stays alive to clean up after it.
BOOL WINAPI IgnoreInterruptHere(DWORD event) {
    // TRUE marks the event as handled, so the default handler, which would end this process, is
    // not reached. Other events, such as closing the console, get FALSE and take their usual
    // course.
    return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? TRUE : FALSE;
}

// The standard handles, made inheritable so that redirected ones reach the child too.
void ShareStandardHandles(STARTUPINFOA& startup) {
    // With this flag the child takes its three handles from startup. Marking them inheritable is
    // only half of it: CreateProcessA must also be called with handle inheritance on.
    startup.dwFlags |= STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
        if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
            SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
        }
    }
}

int WaitForExit(HANDLE process) {
    WaitForSingleObject(process, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    // Codes above 0x7FFFFFFF come out negative: 0xC0000005, an access violation, becomes
    // -1073741819.
    return static_cast<int>(code);
}

}  // namespace

int RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    const std::string path = program.string();
    std::vector<std::string> all{path};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // Windows hands a child one command line, not an array, so path and arguments are joined into
    // a single string here.
    std::string commandLine = WindowsCommandLine(all);

    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    ShareStandardHandles(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, &process)) {
        throw std::runtime_error("cannot run " + path + " (error " +
                                 std::to_string(GetLastError()) + ")");
    }
    // The thread handle is not needed for waiting; closing it does not affect the running thread.
    CloseHandle(process.hThread);
    SetConsoleCtrlHandler(IgnoreInterruptHere, TRUE);
    const int status = WaitForExit(process.hProcess);
    SetConsoleCtrlHandler(IgnoreInterruptHere, FALSE);
    CloseHandle(process.hProcess);
    return status;
}

#else
namespace {

// The child that termination requests to this process are passed on to (0: none).
volatile std::sig_atomic_t childToStop = 0;

void PassOnToChild(int signal) {
    // The test matters because kill with process 0 would signal this whole process group. A
    // handler may call kill, which is async-signal-safe.
    if (childToStop > 0) kill(static_cast<pid_t>(childToStop), signal);
}

// While the child runs, this process stays alive to clean up after it: interrupts from the
// terminal, which reach the child anyway, are ignored here as a shell does, and requests
// to terminate are passed on to the child.
class SignalsWhileChildRuns {
public:
    SignalsWhileChildRuns() {
        Install(SIGINT, SIG_IGN, savedInterrupt_);
        Install(SIGQUIT, SIG_IGN, savedQuit_);
        Install(SIGTERM, PassOnToChild, savedTerminate_);
        Install(SIGHUP, PassOnToChild, savedHangUp_);
    }
    SignalsWhileChildRuns(const SignalsWhileChildRuns&) = delete;
    SignalsWhileChildRuns& operator=(const SignalsWhileChildRuns&) = delete;
    ~SignalsWhileChildRuns() {
        // Cleared while the handler is still installed: once the child has been waited for, its
        // number may go to another process, which must not get the signal.
        childToStop = 0;
        sigaction(SIGINT, &savedInterrupt_, nullptr);
        sigaction(SIGQUIT, &savedQuit_, nullptr);
        sigaction(SIGTERM, &savedTerminate_, nullptr);
        sigaction(SIGHUP, &savedHangUp_, nullptr);
    }

    void Started(pid_t child) { childToStop = child; }

private:
    // The flags stay 0, without SA_RESTART, so a signal handled here interrupts waitpid with
    // EINTR; WaitForExit retries for that reason. The former action goes to saved for the
    // destructor.
    static void Install(int signal, void (*handler)(int), struct sigaction& saved) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &saved);
    }

    struct sigaction savedInterrupt_ {};
    struct sigaction savedQuit_ {};
    struct sigaction savedTerminate_ {};
    struct sigaction savedHangUp_ {};
};

// The child starts with the default handling of the signals ignored here.
class SpawnAttributes {
public:
    // A new program inherits ignored signals as ignored, while signals with a handler fall back to
    // the default by themselves. So SIGINT and SIGQUIT need resetting, SIGTERM and SIGHUP do not.
    SpawnAttributes() {
        posix_spawnattr_init(&attributes_);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGINT);
        sigaddset(&defaults, SIGQUIT);
        posix_spawnattr_setsigdefault(&attributes_, &defaults);
        // Without this flag the set of signals given above has no effect.
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF);
    }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }

    const posix_spawnattr_t* get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_{};
};

int WaitForExit(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw SystemFailure("cannot wait for the program");
    }
    // A child ended by SIGTERM, number 15, gives 143, as in a shell.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

}  // namespace

int RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> all{program.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of all, so all must be complete before this loop and stay
    // unchanged until the child is started.
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Set up before the child starts, so an interrupt cannot end this process in between, and
    // undone after WaitForExit has returned or an exception leaves the function.
    SignalsWhileChildRuns signals;
    const SpawnAttributes attributes;
    pid_t child = 0;
    // posix_spawn returns the error number instead of setting errno, hence the message made from
    // error below. It does not search PATH: a name without a slash is taken from the current
    // directory.
    const int error =
        posix_spawn(&child, program.c_str(), nullptr, attributes.get(), argv.data(), environ);
    if (error != 0) {
        throw std::runtime_error("cannot run " + program.string() + ": " +
                                 std::generic_category().message(error));
    }
    signals.Started(child);
    return WaitForExit(child);
}

#endif

}  // namespace corvane::cvpack

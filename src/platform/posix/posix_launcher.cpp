#include "platform/posix/posix_launcher.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/posix/file_names.h"

extern char** environ;

namespace corvane {
namespace {

constexpr int kPollStepMilliseconds = 1;

int NiceValueOf(PriorityClass priority) {
    switch (priority) {
        case PriorityClass::High:
            return -10;
        case PriorityClass::RealTime:
            return -20;
        case PriorityClass::Idle:
            return 19;
        case PriorityClass::Normal:
            break;
    }
    return 0;
}

bool IsExecutableFile(const char* path) {
    struct stat info {};
    return stat(path, &info) == 0 && S_ISREG(info.st_mode) && access(path, X_OK) == 0;
}

// The program a name stands for: a name with a "/" as it is, any other one looked up on
// PATH the way a shell does; empty when there is no such program.
std::string FindProgram(const std::string& name) {
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos)
        return IsExecutableFile(name.c_str()) ? name : std::string();
    const char* path = std::getenv("PATH");
    std::string_view rest = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    // Each directory's candidate is put together in one buffer: a name longer than PATH_MAX
    // could not be started anyway.
    char candidate[PATH_MAX];
    while (true) {
        const std::size_t colon = rest.find(':');
        std::string_view directory = rest.substr(0, colon);
        if (directory.empty()) directory = ".";
        const std::size_t length = directory.size() + 1 + name.size();
        if (length < sizeof candidate) {
            std::memcpy(candidate, directory.data(), directory.size());
            candidate[directory.size()] = '/';
            std::memcpy(candidate + directory.size() + 1, name.data(), name.size() + 1);
            if (IsExecutableFile(candidate)) return std::string(candidate, length);
        }
        if (colon == std::string_view::npos) return {};
        rest.remove_prefix(colon + 1);
    }
}

// Splits parameters into arguments the way a Windows program reads its command line:
// blanks separate them, double quotes group blanks into one and are removed.
void AppendParameters(const std::string& parameters, std::vector<std::string>& arguments) {
    std::string current;
    bool inQuotes = false, started = false;
    for (const char c : parameters) {
        if (c == '"') {
            inQuotes = !inQuotes;
            started = true;
        } else if (c == ' ' && !inQuotes) {
            if (started) arguments.push_back(current);
            current.clear();
            started = false;
        } else {
            current += c;
            started = true;
        }
    }
    if (started) arguments.push_back(current);
}

class PosixProcess : public LaunchedProcess {
public:
    PosixProcess(PosixLauncher& launcher, pid_t pid)
        : launcher_(launcher),
          pid_(pid),
          pidfd_(static_cast<int>(syscall(SYS_pidfd_open, pid, 0))) {}
    PosixProcess(const PosixProcess&) = delete;
    PosixProcess& operator=(const PosixProcess&) = delete;
    ~PosixProcess() override {
        if (pidfd_ >= 0) close(pidfd_);
        if (!reaped_) launcher_.Abandon(pid_);
    }

    void SetPriority(PriorityClass priority) override {
        // Without the privilege to raise a priority the request is refused; the program
        // then runs at the normal one, as it would on Windows.
        setpriority(PRIO_PROCESS, static_cast<id_t>(pid_), NiceValueOf(priority));
    }

    bool WaitForExit(int milliseconds) override {
        if (TryReap()) return true;
        if (pidfd_ >= 0) {
            pollfd ready{pidfd_, POLLIN, 0};
            poll(&ready, 1, milliseconds);
            return TryReap();
        }
        for (int waited = 0; waited < milliseconds; waited += kPollStepMilliseconds) {
            const timespec step{0, kPollStepMilliseconds * 1000000L};
            nanosleep(&step, nullptr);
            if (TryReap()) return true;
        }
        return false;
    }

    std::optional<std::int32_t> ExitCode() override {
        if (!reaped_) return std::nullopt;
        if (WIFEXITED(status_)) return WEXITSTATUS(status_);
        if (WIFSIGNALED(status_)) return 128 + WTERMSIG(status_);  // as shells report it
        return std::nullopt;
    }

private:
    bool TryReap() {
        if (reaped_) return true;
        reaped_ = waitpid(pid_, &status_, WNOHANG) == pid_;
        return reaped_;
    }

    PosixLauncher& launcher_;
    pid_t pid_;
    int pidfd_;
    int status_ = 0;
    bool reaped_ = false;
};

// Starts a program with its arguments in a directory. Its standard input is empty and its
// standard output goes to standard error: the console runtime's own input holds the
// scripted user's answers and its output is the transcript.
pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments,
            const std::string& directory) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

bool IsOpenVerb(const std::string& verb) {
    return verb.empty() || strcasecmp(verb.c_str(), "open") == 0;
}

}  // namespace

LaunchOutcome PosixLauncher::Launch(const LaunchRequest& request) {
    ReapAbandoned();
    // Only the default action exists here: a program runs, any other file is opened.
    if (!IsOpenVerb(request.verb)) return {};
    // The file and the folder are file names; the parameters are text and go as they are.
    const std::string file = DiskName(request.file);
    std::vector<std::string> arguments{file};
    std::string program = FindProgram(file);
    if (!program.empty()) {
        AppendParameters(request.parameters, arguments);
    } else {
        struct stat info {};
        program = FindProgram("xdg-open");
        if (program.empty() || stat(file.c_str(), &info) != 0) return {};
        arguments = {"xdg-open", file};
    }
    const pid_t pid = Spawn(program, arguments, DiskName(request.directory));
    if (pid < 0) return {};
    return {true, std::make_unique<PosixProcess>(*this, pid)};
}

void PosixLauncher::SetOwnPriority(PriorityClass priority) {
    setpriority(PRIO_PROCESS, 0, NiceValueOf(priority));
}

void PosixLauncher::ReapAbandoned() {
    std::erase_if(abandoned_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace corvane

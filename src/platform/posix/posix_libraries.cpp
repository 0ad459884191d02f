#include "platform/posix/posix_libraries.h"

#include <dlfcn.h>
#include <pthread.h>
#include <setjmp.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace corvane {
namespace {

constexpr std::size_t kSignalStackSize = 64 * 1024;
// abort() raises SIGABRT on the thread that calls it: a library that gives up is caught
// like one that faults.
constexpr std::array kFaultSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
// How long a call may go on after one of the library's own threads faulted: a call that
// waits for that thread in some other way than by joining it is abandoned then.
constexpr long kFaultedThreadWaitSeconds = 2;

// The call that is running, one at a time: the thread it runs on, the jump back out of
// it, and the timer that abandons it once one of the library's other threads faulted.
struct ActiveCall {
    pid_t thread = 0;
    sigjmp_buf* jump = nullptr;
    timer_t bound{};
    bool bounded = false;
};
ActiveCall activeCall;
std::atomic<bool> faultedElsewhere{false};

pid_t CurrentThread() {
    return static_cast<pid_t>(syscall(SYS_gettid));
}

// The same, asked once per thread: the guard runs around every call.
pid_t CallingThread() {
    static thread_local const pid_t thread = CurrentThread();
    return thread;
}

// On the thread of the call, the call is abandoned. On another thread, which the library
// started, that thread alone ends: a call that joins it goes on, and is refused when it
// returns; one that waits for it otherwise is abandoned when the timer expires. Only
// async-signal-safe work here but the thread's end: a flag and the timer.
void LeaveFaultedCall(int) {
    if (CurrentThread() == activeCall.thread) siglongjmp(*activeCall.jump, 1);
    faultedElsewhere.store(true);
    if (activeCall.bounded) {
        itimerspec expiry{};
        expiry.it_value.tv_sec = kFaultedThreadWaitSeconds;
        timer_settime(activeCall.bound, 0, &expiry, nullptr);
    }
    // The thread unwinds to its start and ends there, as if cancelled; a joiner goes on.
    pthread_exit(nullptr);
}

// The timer signals the thread of the call itself, with a fault signal, whose handler
// jumps out of the call.
bool CreateBound(timer_t& timer, pid_t thread) {
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = SIGSEGV;
    event._sigev_un._tid = thread;
    return timer_create(CLOCK_MONOTONIC, &event, &timer) == 0;
}

void Disarm(timer_t timer) {
    const itimerspec never{};
    timer_settime(timer, 0, &never, nullptr);
}

// Libraries whose initialisation failed. The dynamic loader keeps one set of loaded
// libraries for the whole process, so a half-loaded library stays refused for every later
// load, whichever object asks.
std::vector<void*>& FailedLibraries() {
    static std::vector<void*> failed;
    return failed;
}

struct OpenCall {
    const char* path;
    int flags;
    void* library;
};

void OpenLibrary(void* context) {
    OpenCall& call = *static_cast<OpenCall*>(context);
    call.library = dlopen(call.path, call.flags);
}

struct FindCall {
    void* library;
    const char* name;
    void* entry;
};

void FindSymbol(void* context) {
    FindCall& call = *static_cast<FindCall*>(context);
    call.entry = dlsym(call.library, call.name);
}

bool EndsWithIgnoringCase(const std::string& text, const char* suffix, std::size_t length) {
    return text.size() >= length && strcasecmp(text.c_str() + text.size() - length, suffix) == 0;
}

// The names tried for a file name written for Windows: "x.dll" is also looked for as
// "x.so", and a name without an extension gets ".so", as Windows adds ".dll".
std::vector<std::string> CandidateNames(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    const std::size_t dot = file.rfind('.');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    if (EndsWithIgnoringCase(file, ".dll", 4))
        return {file, file.substr(0, file.size() - 4) + ".so"};
    if (!hasExtension) return {file + ".so", file};
    return {file};
}

}  // namespace

PosixLibraries::PosixLibraries(const std::string& programPath)
    : programDirectory_(programPath.substr(0, programPath.rfind('/') + 1)),
      signalStack_(kSignalStackSize) {}

void* PosixLibraries::Load(const std::string& file) {
    if (file.empty()) return nullptr;
    for (const std::string& name : CandidateNames(file)) {
        const bool searched = name.find('/') == std::string::npos;
        if (searched && !programDirectory_.empty()) {
            const Attempt beside = Open(programDirectory_ + name);
            if (beside.library != nullptr || beside.refused) return beside.library;
        }
        const Attempt attempt = Open(name);
        if (attempt.library != nullptr || attempt.refused) return attempt.library;
    }
    return nullptr;
}

// A path to something that is not a regular file (a FIFO would keep the loader waiting
// for ever) is refused, and so is a library that faults while it initialises: the load is
// abandoned like a faulting call, and that library is never handed out, even when a later
// load finds it already loaded. Names the loader searches for itself are its own business.
PosixLibraries::Attempt PosixLibraries::Open(const std::string& path) {
    struct stat info {};
    if (path.find('/') != std::string::npos && stat(path.c_str(), &info) == 0 &&
        !S_ISREG(info.st_mode)) {
        return {nullptr, true};
    }
    OpenCall call{path.c_str(), RTLD_NOW | RTLD_LOCAL, nullptr};
    if (!CallGuarded(OpenLibrary, &call)) {
        // A fault on another thread lets the load finish; after a jump out of it, looking
        // the half-loaded library up may run what it had left to initialise.
        OpenCall loaded{path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD, call.library};
        if (loaded.library == nullptr) CallGuarded(OpenLibrary, &loaded);
        if (loaded.library != nullptr) FailedLibraries().push_back(loaded.library);
        return {nullptr, true};
    }
    if (call.library == nullptr) return {nullptr, false};
    const std::vector<void*>& failed = FailedLibraries();
    if (std::find(failed.begin(), failed.end(), call.library) != failed.end())
        return {nullptr, true};
    return {call.library, false};
}

PosixLibraries::~PosixLibraries() {
    if (bounded_) timer_delete(bound_);
}

void PosixLibraries::EndAtOnce(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

// Looking an entry up can run the library's code too (the resolver of an indirect
// function), so it is guarded as well.
void* PosixLibraries::FindEntry(void* library, const char* name) {
    FindCall call{library, name, nullptr};
    return CallGuarded(FindSymbol, &call) ? call.entry : nullptr;
}

// The limits: the library's own state may be left half-changed by the abandoned call, and
// locks it held stay held (a fault inside malloc can make later allocations hang; after a
// jump out of a load, the dynamic loader's own lock stays with this thread, so loads on
// other threads would wait). A fault on one of the library's threads is caught only while
// a call or load is running.
bool PosixLibraries::CallGuarded(void (*call)(void* context), void* context) {
    stack_t alternate{};
    alternate.ss_sp = signalStack_.data();
    alternate.ss_size = signalStack_.size();
    stack_t previousStack{};
    sigaltstack(&alternate, &previousStack);
    const ActiveCall outer = activeCall;
    const bool outerFaulted = faultedElsewhere.exchange(false);
    sigjmp_buf jump;
    const pid_t thread = CallingThread();
    if (bounded_ && boundThread_ != thread) {
        timer_delete(bound_);
        bounded_ = false;
    }
    if (!bounded_) bounded_ = CreateBound(bound_, thread);
    boundThread_ = thread;
    activeCall = {thread, &jump, bound_, bounded_};
    struct sigaction handler {};
    handler.sa_handler = LeaveFaultedCall;
    handler.sa_flags = SA_ONSTACK | SA_NODEFER;
    sigemptyset(&handler.sa_mask);
    std::array<struct sigaction, kFaultSignals.size()> previous{};
    for (std::size_t i = 0; i < kFaultSignals.size(); ++i)
        sigaction(kFaultSignals[i], &handler, &previous[i]);
    volatile bool completed = false;  // read again after the jump out
    if (sigsetjmp(jump, 1) == 0) {
        call(context);
        completed = true;
    }
    // The timer is stopped while the handlers are still there: a signal it sent in the
    // meantime arrives when the call returns from the system, and only jumps back here.
    if (bounded_ && faultedElsewhere.load()) Disarm(bound_);
    for (std::size_t i = 0; i < kFaultSignals.size(); ++i)
        sigaction(kFaultSignals[i], &previous[i], nullptr);
    activeCall = outer;
    const bool faulted = faultedElsewhere.exchange(outerFaulted);
    sigaltstack(&previousStack, nullptr);
    return completed && !faulted;
}

}  // namespace corvane

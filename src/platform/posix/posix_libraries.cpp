#include "platform/posix/posix_libraries.h"

#include <dlfcn.h>
#include <setjmp.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>

namespace corvane {
namespace {

constexpr std::size_t kSignalStackSize = 64 * 1024;
constexpr std::array kFaultSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE};

// The jump back out of the call that is running; one call at a time, on the one thread.
sigjmp_buf* activeCall = nullptr;

void LeaveFaultedCall(int) {
    siglongjmp(*activeCall, 1);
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
        // Looking the half-loaded library up may run what it had left to initialise.
        OpenCall loaded{path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD, nullptr};
        if (CallGuarded(OpenLibrary, &loaded) && loaded.library != nullptr)
            faulted_.push_back(loaded.library);
        return {nullptr, true};
    }
    if (call.library == nullptr) return {nullptr, false};
    if (std::find(faulted_.begin(), faulted_.end(), call.library) != faulted_.end())
        return {nullptr, true};
    return {call.library, false};
}

// Looking an entry up can run the library's code too (the resolver of an indirect
// function), so it is guarded as well.
void* PosixLibraries::FindEntry(void* library, const char* name) {
    FindCall call{library, name, nullptr};
    return CallGuarded(FindSymbol, &call) ? call.entry : nullptr;
}

// The limits: the library's own state may be left half-changed by the abandoned call, and
// locks it held stay held (a fault inside malloc can make later allocations hang; after a
// fault while loading, the dynamic loader's own lock stays with this thread, so loads on
// other threads would wait). Faults raised on other threads of the library are not caught.
bool PosixLibraries::CallGuarded(void (*call)(void* context), void* context) {
    stack_t alternate{};
    alternate.ss_sp = signalStack_.data();
    alternate.ss_size = signalStack_.size();
    stack_t previousStack{};
    sigaltstack(&alternate, &previousStack);
    struct sigaction handler {};
    handler.sa_handler = LeaveFaultedCall;
    handler.sa_flags = SA_ONSTACK | SA_NODEFER;
    sigemptyset(&handler.sa_mask);
    std::array<struct sigaction, kFaultSignals.size()> previous{};
    for (std::size_t i = 0; i < kFaultSignals.size(); ++i)
        sigaction(kFaultSignals[i], &handler, &previous[i]);
    sigjmp_buf jump;
    sigjmp_buf* const outer = activeCall;
    volatile bool completed = false;  // read again after the jump out
    if (sigsetjmp(jump, 1) == 0) {
        activeCall = &jump;
        call(context);
        completed = true;
    }
    activeCall = outer;
    for (std::size_t i = 0; i < kFaultSignals.size(); ++i)
        sigaction(kFaultSignals[i], &previous[i], nullptr);
    sigaltstack(&previousStack, nullptr);
    return completed;
}

}  // namespace corvane

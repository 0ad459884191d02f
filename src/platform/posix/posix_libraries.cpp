#include "platform/posix/posix_libraries.h"

#include <dlfcn.h>
#include <setjmp.h>
#include <signal.h>
#include <strings.h>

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
        if (name.find('/') == std::string::npos && !programDirectory_.empty()) {
            if (void* library = dlopen((programDirectory_ + name).c_str(), RTLD_NOW | RTLD_LOCAL)) {
                return library;
            }
        }
        if (void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL)) return library;
    }
    return nullptr;
}

void* PosixLibraries::FindEntry(void* library, const char* name) {
    return dlsym(library, name);
}

// The limits: the library's own state may be left half-changed by the abandoned call, and
// locks it held stay held (a fault inside malloc can make later allocations hang). Faults
// raised on other threads of the library are not caught.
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

// The guard around a call into a library, on 32-bit Windows: an exception registration
// record of our own is put at the head of the thread's chain of structured exception
// handlers before the call. The library's own handlers come before it; an exception that
// none of them handles reaches ours. For a fault (access violation, illegal instruction,
// division by zero, stack overflow ...) ours resumes the thread in a small routine that
// jumps back to where the call began (GCC's built-in setjmp, which leaves the chain alone);
// the chain is then restored to what it was before the call. Other exceptions go on to the
// handlers further up as usual.
//
// MinGW-w64 has no __try/__except for i686; its __try1/__except1 macros push and pop a
// registration record with inline assembly that moves the stack pointer behind the
// compiler's back. Here the record is a local variable, linked in by two moves at fs:0.
#include "platform/win32/win32_libraries.h"

#include <windows.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace corvane {
namespace {

// How long a library's initialisation may take before the load counts as never finishing.
constexpr DWORD kLoadLimitMilliseconds = 10000;

struct LoadCall {
    std::string file;
    HMODULE library;
};

HANDLE loadAborted = nullptr;  // set when the library calls abort() while it loads

// abort() on the loading thread, inside DllMain: the thread cannot leave the system's
// loader, which holds its lock, so it tells the waiting thread and stays here.
void OnAbortWhileLoading(int) {
    SetEvent(loadAborted);
    for (;;)
        Sleep(INFINITE);
}

DWORD WINAPI LoadOnItsOwnThread(void* context) {
    auto& call = *static_cast<LoadCall*>(context);
    call.library = LoadLibraryA(call.file.c_str());
    return 0;
}

}  // namespace

// The load runs on a thread of its own, watched by this one. DllMain runs under the
// system's loader lock, so a library that waits there for a thread it started waits for
// ever (the new thread cannot start before the lock is free), and abort() in it cannot be
// left; both keep the lock for good, and every later load, thread start and the process's
// own exit would wait for it. Such a run ends with the unexpected-error report and
// without the system's exit.
void* Win32Libraries::Load(const std::string& file) {
    if (file.empty()) return nullptr;
    // No "cannot find the file" box of the system's: a failed load is error 28 for the script.
    const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    // abort()'s own message goes to standard error, not into a box that waits for a user.
    const int previousErrorMode = _set_error_mode(_OUT_TO_STDERR);
    auto* const previousAbort = std::signal(SIGABRT, OnAbortWhileLoading);
    loadAborted = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // Kept when the load never finishes: the loading thread may still write into it.
    auto* const call = new LoadCall{file, nullptr};
    HANDLE thread = loadAborted != nullptr
                        ? CreateThread(nullptr, 0, LoadOnItsOwnThread, call, 0, nullptr)
                        : nullptr;
    DWORD outcome = WAIT_FAILED;
    if (thread != nullptr) {
        const HANDLE waited[] = {thread, loadAborted};
        outcome = WaitForMultipleObjects(2, waited, FALSE, kLoadLimitMilliseconds);
        CloseHandle(thread);
    }
    SetErrorMode(previousMode);
    if (thread != nullptr && outcome != WAIT_OBJECT_0) {
        throw LoaderHeldForGood("the library \"" + file + "\" never finished loading" +
                                (outcome == WAIT_OBJECT_0 + 1 ? " (abort() while it loaded)" : ""));
    }
    std::signal(SIGABRT, previousAbort);
    _set_error_mode(previousErrorMode);
    if (loadAborted != nullptr) CloseHandle(loadAborted);
    loadAborted = nullptr;
    void* const library = call->library;
    delete call;
    return library;
}

// TerminateProcess needs no loader lock; ExitProcess would wait for it.
void Win32Libraries::EndAtOnce(int status) {
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
    std::abort();  // not reached: the process ends above
}

void* Win32Libraries::FindEntry(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

#if defined(__i386__)

namespace {

struct GuardFrame {
    EXCEPTION_REGISTRATION_RECORD record;  // first: the system hands its address back
    void* jump[5];                         // GCC's built-in setjmp buffer
};

GuardFrame* activeGuard = nullptr;

bool IsFault(DWORD code) {
    switch (code) {
        case EXCEPTION_ACCESS_VIOLATION:
        case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
        case EXCEPTION_DATATYPE_MISALIGNMENT:
        case EXCEPTION_FLT_DIVIDE_BY_ZERO:
        case EXCEPTION_FLT_INVALID_OPERATION:
        case EXCEPTION_FLT_OVERFLOW:
        case EXCEPTION_FLT_STACK_CHECK:
        case EXCEPTION_ILLEGAL_INSTRUCTION:
        case EXCEPTION_IN_PAGE_ERROR:
        case EXCEPTION_INT_DIVIDE_BY_ZERO:
        case EXCEPTION_INT_OVERFLOW:
        case EXCEPTION_PRIV_INSTRUCTION:
        case EXCEPTION_STACK_OVERFLOW:
            return true;
        default:
            return false;
    }
}

[[noreturn]] void LeaveFaultedCall() {
    __builtin_longjmp(activeGuard->jump, 1);
}

EXCEPTION_DISPOSITION __cdecl OnException(EXCEPTION_RECORD* exception, void*, CONTEXT* context,
                                          void*) {
    if ((exception->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND)) != 0 ||
        !IsFault(exception->ExceptionCode)) {
        return ExceptionContinueSearch;
    }
    context->Eip = reinterpret_cast<DWORD>(&LeaveFaultedCall);
    return ExceptionContinueExecution;
}

// The head of the thread's handler chain, the first field of its information block at fs:0.
EXCEPTION_REGISTRATION_RECORD* ChainHead() {
    EXCEPTION_REGISTRATION_RECORD* head = nullptr;
    asm volatile("movl %%fs:0, %0" : "=r"(head));
    return head;
}

void SetChainHead(EXCEPTION_REGISTRATION_RECORD* head) {
    asm volatile("movl %0, %%fs:0" : : "r"(head) : "memory");
}

// Kept out of line so that the built-in setjmp's frame is this function's own.
__attribute__((noinline)) bool RunInGuard(GuardFrame& frame, void (*call)(void*), void* context) {
    if (__builtin_setjmp(frame.jump) != 0) return false;
    call(context);
    return true;
}

}  // namespace

// The limits: the library's own state may be left half-changed; locks it held stay held.
// After a stack overflow the stack's guard page is not put back, so a second overflow in
// the same run ends the process. Faults on other threads of the library are not caught.
bool Win32Libraries::CallGuarded(void (*call)(void* context), void* context) {
    EXCEPTION_REGISTRATION_RECORD* const chain = ChainHead();
    GuardFrame frame{};
    frame.record.Next = chain;
    frame.record.Handler = reinterpret_cast<PEXCEPTION_ROUTINE>(&OnException);
    GuardFrame* const outer = activeGuard;
    activeGuard = &frame;
    SetChainHead(&frame.record);
    const bool completed = RunInGuard(frame, call, context);
    SetChainHead(chain);
    activeGuard = outer;
    return completed;
}

#else

// Other processors have table-based exception handling and no chain to join; there the
// call runs unguarded.
bool Win32Libraries::CallGuarded(void (*call)(void* context), void* context) {
    call(context);
    return true;
}

#endif

}  // namespace corvane

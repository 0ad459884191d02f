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

namespace corvane {

void* Win32Libraries::Load(const std::string& file) {
    if (file.empty()) return nullptr;
    // No "cannot find the file" box of the system's: a failed load is error 28 for the script.
    const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE library = LoadLibraryA(file.c_str());
    SetErrorMode(previous);
    return reinterpret_cast<void*>(library);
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

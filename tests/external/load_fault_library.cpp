// A library that faults while it is being loaded: its initialisation (a constructor, run by
// the dynamic loader on Linux and from DllMain on Windows) writes through a null pointer, or
// with LOAD_ABORTS calls abort(). Its entries are complete, so that only the fault keeps
// EXTERNAL from loading it.
#include <cstdint>
#include <cstdlib>

#include "corvane/external.h"

namespace {

#if defined(LOAD_ABORTS)
__attribute__((constructor)) void FaultWhileLoading() {
    std::abort();
}
#else
int* volatile nowhere = nullptr;

__attribute__((constructor)) void FaultWhileLoading() {
    *nowhere = 1;
}
#endif

}  // namespace

CORVANE_ENTRY const char* CORVANE_CALL Init(void*, CorvaneEventCallback, const char*,
                                            std::int32_t* maxArgs, std::int32_t* blockSize) {
    *maxArgs = 1;
    *blockSize = 16;
    return "LOADED";
}

CORVANE_ENTRY std::int32_t CORVANE_CALL CommandProc(const char*) {
    return 0;
}

CORVANE_ENTRY const char* CORVANE_CALL FuncProc(const char*) {
    return "";
}

CORVANE_ENTRY std::int32_t CORVANE_CALL StatProc() {
    return 0;
}

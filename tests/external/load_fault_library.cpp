// A library that faults while it is being loaded: its initialisation (a constructor, run by
// the dynamic loader on Linux and from DllMain on Windows) writes through a null pointer, or
// with LOAD_ABORTS calls abort(). Its entries are complete, so that only the fault keeps
// EXTERNAL from loading it.
#include <cstdint>
#include <cstdlib>

#include "corvane/external.h"
#include "idle_entries.h"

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

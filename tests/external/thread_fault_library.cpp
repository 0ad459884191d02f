// A library whose initialisation starts a thread of its own that fails (a write through a
// null pointer, or with THREAD_ABORTS abort()), and waits for it: by joining it, or with
// WAIT_UNJOINED by waiting for a flag that the thread never sets. Its entries are complete,
// so that only the failure keeps EXTERNAL from loading it.
#include <cstdint>
#include <cstdlib>

#include "corvane/external.h"
#include "idle_entries.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <pthread.h>
#include <unistd.h>
#endif

namespace {

volatile bool threadDone = false;

#if !defined(THREAD_ABORTS)
volatile int* volatile nowhere = nullptr;  // a volatile store: it comes before the flag
#endif

void Fail() {
#if defined(THREAD_ABORTS)
    std::abort();
#else
    *nowhere = 1;
#endif
    threadDone = true;
}

#if defined(_WIN32)
DWORD WINAPI FailingThread(void*) {
    Fail();
    return 0;
}
#else
void* FailingThread(void*) {
    Fail();
    return nullptr;
}
#endif

#if defined(WAIT_UNJOINED)
void Pause() {
#if defined(_WIN32)
    Sleep(10);
#else
    usleep(10000);
#endif
}
#endif

__attribute__((constructor)) void StartFailingThread() {
#if defined(_WIN32)
    HANDLE thread = CreateThread(nullptr, 0, FailingThread, nullptr, 0, nullptr);
    if (thread == nullptr) return;
#else
    pthread_t thread;
    if (pthread_create(&thread, nullptr, FailingThread, nullptr) != 0) return;
#endif
#if defined(WAIT_UNJOINED)
    while (!threadDone)
        Pause();
#elif defined(_WIN32)
    WaitForSingleObject(thread, INFINITE);
#else
    pthread_join(thread, nullptr);
#endif
}

}  // namespace

// The guard around library code on Linux: a fault or abort() on the calling thread or on a
// thread the library starts abandons the call or refuses the load, and the runtime goes on.
#include "platform/posix/posix_libraries.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace corvane {
namespace {

volatile int* volatile nowhere = nullptr;

void Fault(void*) {
    *nowhere = 1;
}

void Abort(void*) {
    std::abort();
}

void* FaultingThread(void*) {
    *nowhere = 1;
    return nullptr;
}

void* AbortingThread(void*) {
    std::abort();
}

// Starts a thread that fails and waits for it, as a library's code may.
void JoinThread(void* start) {
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, nullptr, reinterpret_cast<void* (*)(void*)>(start), nullptr),
              0);
    pthread_join(thread, nullptr);
}

// Starts a thread that faults and waits for a flag that it never sets.
void WaitForThread(void*) {
    static volatile bool done = false;
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, nullptr, FaultingThread, nullptr), 0);
    pthread_detach(thread);
    while (!done)
        usleep(10000);
}

void Nothing(void*) {}

PosixLibraries MakeLibraries() {
    return PosixLibraries(std::string(CORVANE_LIBRARY_DIR) + "/zorerc");
}

TEST(PosixLibraries, CallsThatFailOnAnyThreadAreAbandoned) {
    PosixLibraries libraries = MakeLibraries();
    const struct {
        const char* what;
        void (*call)(void*);
        void* context;
    } cases[] = {
        {"a fault", Fault, nullptr},
        {"abort()", Abort, nullptr},
        {"a fault on a joined thread", JoinThread, reinterpret_cast<void*>(FaultingThread)},
        {"abort() on a joined thread", JoinThread, reinterpret_cast<void*>(AbortingThread)},
        {"a fault on a thread waited for otherwise", WaitForThread, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(libraries.CallGuarded(c.call, c.context)) << c.what;
        EXPECT_TRUE(libraries.CallGuarded(Nothing, nullptr)) << "after " << c.what;
    }
}

TEST(PosixLibraries, LibrariesThatFailWhileLoadingAreRefused) {
    PosixLibraries libraries = MakeLibraries();
    for (const char* name :
         {"cvloadfault", "cvloadabort", "cvthreadfault", "cvthreadabort", "cvthreadwait"}) {
        EXPECT_EQ(libraries.Load(name), nullptr) << name;
        EXPECT_EQ(libraries.Load(name), nullptr) << name << ", loaded again";
    }
    void* const sample = libraries.Load("cvsample");
    ASSERT_NE(sample, nullptr);
    EXPECT_NE(libraries.FindEntry(sample, "Init"), nullptr);
}

}  // namespace
}  // namespace corvane

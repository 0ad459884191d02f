#pragma once
// External libraries on Linux: shared objects loaded with dlopen; faults inside a call, and
// inside a library's initialisation while it loads, are caught with signal handlers that
// jump back out of the library.
#include <sys/types.h>
#include <time.h>

#include <string>
#include <vector>

#include "platform/libraries.h"

namespace corvane {

class PosixLibraries : public Libraries {
public:
    // The program's own file: its directory is searched first, as Windows does.
    explicit PosixLibraries(const std::string& programPath);
    ~PosixLibraries() override;
    PosixLibraries(const PosixLibraries&) = delete;
    PosixLibraries& operator=(const PosixLibraries&) = delete;

    void* Load(const std::string& file) override;
    void* FindEntry(void* library, const char* name) override;
    bool CallGuarded(void (*call)(void* context), void* context) override;
    void* ApplicationWindow() override { return nullptr; }
    [[noreturn]] void EndAtOnce(int status) override;

private:
    struct Attempt {
        void* library;
        bool refused;  // found but not to be used: the search ends
    };
    Attempt Open(const std::string& path);

    std::string programDirectory_;
    std::vector<char> signalStack_;  // where the fault handler runs, so stack overflow is caught
    // Abandons a call that goes on after one of the library's threads faulted; it signals
    // the thread that made it.
    timer_t bound_{};
    pid_t boundThread_ = 0;
    bool bounded_ = false;
};

}  // namespace corvane

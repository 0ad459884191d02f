#pragma once
// External libraries on Linux: shared objects loaded with dlopen; faults inside a call, and
// inside a library's initialisation while it loads, are caught with signal handlers that
// jump back out of the library.
#include <string>
#include <vector>

#include "platform/libraries.h"

namespace corvane {

class PosixLibraries : public Libraries {
public:
    // The program's own file: its directory is searched first, as Windows does.
    explicit PosixLibraries(const std::string& programPath);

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
};

}  // namespace corvane

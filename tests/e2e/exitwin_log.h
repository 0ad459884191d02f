#pragma once
// What the test builds of the GUI runtimes do instead of ending the session: append
// "exitwin", the flags and the reason, separated by tabs, as one line to the file that the
// environment variable CORVANE_EXITWIN_LOG names (nothing without it).
#include <cstdio>
#include <cstdlib>

namespace corvane {

inline void LogExitSession(unsigned flags, unsigned reason) {
    const char* log = std::getenv("CORVANE_EXITWIN_LOG");
    if (log == nullptr) return;
    if (std::FILE* out = std::fopen(log, "a")) {
        std::fprintf(out, "exitwin\t%u\t%u\n", flags, reason);
        std::fclose(out);
    }
}

}  // namespace corvane

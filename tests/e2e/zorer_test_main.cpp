// zorer.exe for the end-to-end tests: the same runtime, except that EXITWIN never ends the
// session. It appends "exitwin", the flags and the reason, separated by tabs, as one line to
// the file that the environment variable CORVANE_EXITWIN_LOG names (nothing without it).
#include <cstdio>
#include <cstdlib>

#include "platform/win32/win32_processes.h"
#include "platform/win32/windows_runtime.h"

namespace {

class RecordedSession : public corvane::Win32Processes {
public:
    void ExitSession(unsigned flags, unsigned reason) override {
        const char* log = std::getenv("CORVANE_EXITWIN_LOG");
        if (log == nullptr) return;
        if (std::FILE* out = std::fopen(log, "a")) {
            std::fprintf(out, "exitwin\t%u\t%u\n", flags, reason);
            std::fclose(out);
        }
    }
};

}  // namespace

int main() {
    RecordedSession processes;
    return corvane::RunWindowsRuntime(processes);
}

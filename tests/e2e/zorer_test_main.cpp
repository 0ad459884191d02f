// zorer.exe for the end-to-end tests: the same runtime, except that EXITWIN never ends the
// session but writes a line to the log (exitwin_log.h).
#include "exitwin_log.h"
#include "platform/win32/win32_processes.h"
#include "platform/win32/windows_runtime.h"

namespace {

class RecordedSession : public corvane::Win32Processes {
public:
    void ExitSession(unsigned flags, unsigned reason) override {
        corvane::LogExitSession(flags, reason);
    }
};

}  // namespace

int main() {
    RecordedSession processes;
    return corvane::RunWindowsRuntime(processes);
}

// The Windows runtime zorer.exe: the interpreter with real message boxes, sounds, help and
// the end of the session.
#include "platform/win32/win32_processes.h"
#include "platform/win32/windows_runtime.h"

int main() {
    corvane::Win32Processes processes;
    return corvane::RunWindowsRuntime(processes);
}

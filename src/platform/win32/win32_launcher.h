#pragma once
// Launching through the shell's extended execute, which keeps the started process's
// handle; waiting, exit codes and priority classes on that handle.
// zorer.exe and zorerc.exe wire it into their ports (win32_services.h).
#include "platform/processes.h"

namespace corvane {

class Win32Launcher : public ProgramLauncher {
public:
    LaunchOutcome Launch(const LaunchRequest& request) override;
    void SetOwnPriority(PriorityClass priority) override;
};

}  // namespace corvane

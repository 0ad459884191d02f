#pragma once
#include "platform/processes.h"

namespace corvane {

// Launching through the shell's extended execute, which keeps the started process's
// handle; waiting, exit codes and priority classes on that handle.
class Win32Launcher : public ProgramLauncher {
public:
    LaunchOutcome Launch(const LaunchRequest& request) override;
    void SetOwnPriority(PriorityClass priority) override;
};

}  // namespace corvane

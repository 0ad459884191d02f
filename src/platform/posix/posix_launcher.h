#pragma once
// Launching on Linux: programs are started directly, without a shell; documents are handed
// to the desktop's opener (xdg-open) when one is installed. Priorities become nice values.
#include <sys/types.h>

#include <vector>

#include "platform/processes.h"

namespace corvane {

class PosixLauncher : public ProgramLauncher {
public:
    PosixLauncher() = default;
    PosixLauncher(const PosixLauncher&) = delete;
    PosixLauncher& operator=(const PosixLauncher&) = delete;

    LaunchOutcome Launch(const LaunchRequest& request) override;
    void SetOwnPriority(PriorityClass priority) override;

    // A started process nobody waits for any more; reaped at a later launch.
    void Abandon(pid_t pid) { abandoned_.push_back(pid); }

private:
    void ReapAbandoned();

    std::vector<pid_t> abandoned_;
};

}  // namespace corvane

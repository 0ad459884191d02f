#pragma once
#include "platform/session.h"

namespace corvane {

// The help engine and the end of the Windows session.
class Win32Session : public Session {
public:
    bool RunHelpMacro(const std::string& helpFile, const std::string& macro) override;
    // Enables the shut-down privilege of the process first: Windows refuses to shut down,
    // power off or restart for a process without it.
    void ExitSession(unsigned flags, unsigned reason) override;
};

}  // namespace corvane

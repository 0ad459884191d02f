#pragma once
// The help engine and the end of the Windows session.
// zorer.exe and zorerc.exe wire it into their ports (win32_services.h).
#include "platform/session.h"

namespace corvane {

class Win32Session : public Session {
public:
    bool RunHelpMacro(const std::string& helpFile, const std::string& macro) override;
    // Enables the shut-down privilege of the process first: Windows refuses to shut down,
    // power off or restart for a process without it.
    void ExitSession(unsigned flags, unsigned reason) override;
};

}  // namespace corvane

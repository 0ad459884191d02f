#pragma once
// The Windows process's own facts: the module's path, the command line as the system keeps
// it, the user's decimal separator.
// zorer.exe and zorerc.exe wire it into their ports (win32_services.h).
#include "platform/environment.h"

namespace corvane {

class Win32Environment : public Environment {
public:
    std::string ProgramPath() override;
    std::string CommandLine() override;
    char DecimalSeparator() override;
};

}  // namespace corvane

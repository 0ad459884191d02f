#pragma once
// The Linux process's own facts: the program's path (argv[0] made absolute, or found on
// PATH), the command line rebuilt from the arguments, the locale's decimal separator.
// zorer and zorerc on Linux wire it into their ports.
#include "platform/environment.h"

namespace corvane {

class PosixEnvironment : public Environment {
public:
    PosixEnvironment(int argc, char** argv) : argc_(argc), argv_(argv) {}
    std::string ProgramPath() override;
    std::string CommandLine() override;
    char DecimalSeparator() override;

private:
    int argc_;
    char** argv_;
};

}  // namespace corvane

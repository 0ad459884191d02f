#pragma once
// The run state of the system services: the exit code of the last launched program, the
// DDE conversation and the INI file that INIFILE and INIREAD use.
#include <cstdint>
#include <string>

namespace corvane {

class Interpreter;

struct SystemState {
    std::int32_t LastExitCode = 0;  // read by RETCODE
    bool DdeConnected = false;
    std::string IniFileName, IniSectionPrefix;
    bool DefaultIniInUse = true;
};

// The system services' state of the run, made on first use.
SystemState& SystemOf(Interpreter& in);

}  // namespace corvane

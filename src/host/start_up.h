#pragma once
// Start-up: which role the program plays, where its script comes from, and the run.
#include <string_view>
#include <vector>

#include "debug/debugger.h"

#include "platform/ports.h"

namespace corvane {

struct StartupRules {
    // File names (compared without case) under which the program is the runtime.
    std::vector<std::string_view> runtimeNames;
    // Whether a file without any extension counts as a program file.
    bool extensionlessPrograms = false;
};

// Runs the program: decides its role, loads its script and runs it to the end, under the
// debugger that CORVANE_DEBUG asks for when debug can reach one. Returns the exit status of
// the run.
int RunScript(Ports& ports, const StartupRules& rules, const DebugServices& debug = {});

}  // namespace corvane

#pragma once
// The Windows runtime put together: the interpreter on the application object and the
// system's services, run in the runtime's two roles, then the application's message loop.
#include "platform/processes.h"

namespace corvane {

// Runs the program and returns its exit status. The processes port is given so that a test
// build can replace the end of the session.
int RunWindowsRuntime(Processes& processes);

}  // namespace corvane

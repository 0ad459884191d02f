#pragma once
// The Linux desktop runtime put together: the interpreter on Qt's widgets, the X11 desktop
// and the posix services, run in the runtime's two roles.
#include "platform/processes.h"

namespace corvane {

// Runs the program and returns its exit status. The session port is given so that a test
// build can replace the end of the session.
int RunLinuxDesktop(int argc, char** argv, Processes& session);

}  // namespace corvane

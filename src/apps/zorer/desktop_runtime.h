#pragma once
// The desktop runtime zorer: the interpreter on the system's real windows, boxes and
// services. Each system's file (windows_desktop.cpp, linux_desktop.cpp) wires its services
// into ports, runs the program in the runtime's two roles and then, where there is one, the
// application's message loop.
#include <memory>

#include "platform/session.h"

namespace corvane {

// The system's help engine and end of the session.
std::unique_ptr<Session> DesktopSession();

// Runs the program and returns its exit status. The session is given so that the test
// runtime can replace the end of the session.
int RunDesktopRuntime(int argc, char** argv, Session& session);

}  // namespace corvane

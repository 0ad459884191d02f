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

// What the test runtime does differently: the end of the session it gives, and whether the
// dialog window counts WAIT's passes for the end-to-end driver (the shipped runtime's does no
// work for a driver).
struct DesktopRole {
    Session& session;
    bool countWaitPasses = false;
};

// Runs the program and returns its exit status.
int RunDesktopRuntime(int argc, char** argv, const DesktopRole& role);

}  // namespace corvane

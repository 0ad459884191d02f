#pragma once
// The Windows runtime put together: the interpreter on the application object and the
// system's services, run in the runtime's two roles, then the application's message loop.
#include "platform/ports.h"
#include "platform/processes.h"
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_services.h"

namespace corvane {

// Runs the program and returns its exit status. The processes port is given so that a test
// build can replace the end of the session.
int RunWindowsRuntime(Processes& processes);

// zorer.exe's ports: the services with this user interface, sound, end of the session,
// dialog, clock and settings.
Ports PortsOf(Win32Services& services, UserInterface& ui, Sound& sound, Processes& processes,
              DialogUi& dialog, Clock& clock, Settings& settings);

// Runs the script on the ports with zorer.exe's start-up rules, then the application's
// message loop until it ends; returns the run's exit status.
int RunZorer(Win32Application& application, Ports& ports);

}  // namespace corvane

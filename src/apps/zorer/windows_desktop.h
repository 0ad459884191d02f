#pragma once
// What zorer.exe's two ways of running share (windows_desktop.cpp, windows_parity.cpp): the
// run itself, on the ports that PortsOf (platform/win32/win32_services.h) makes of the
// Windows services and the way's own user interface, sounds, session, dialog, clock and
// settings.
#include "debug/debugger.h"
#include "platform/ports.h"
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_services.h"

namespace corvane {

// Runs the script on the ports with zorer.exe's start-up rules and the debugger's services,
// then the application's message loop until it ends; returns the run's exit status.
int RunZorer(Win32Application& application, Ports& ports, const DebugServices& debug);

// The parity mode (platform/win32/win32_parity_mode.h).
int RunParityRuntime();

}  // namespace corvane

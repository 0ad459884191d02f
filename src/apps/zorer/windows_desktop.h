#pragma once
// What zorer.exe's two ways of running share (windows_desktop.cpp, windows_parity.cpp): the
// ports of the Windows services with the user interface, sounds, session, dialog, clock and
// settings of the way, and the run itself.
#include "platform/ports.h"
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_services.h"

namespace corvane {

Ports WindowsPorts(Win32Services& services, UserInterface& ui, Sound& sound, Session& session,
                   DialogUi& dialog, Clock& clock, Settings& settings);

// Runs the script on the ports with zorer.exe's start-up rules, then the application's
// message loop until it ends; returns the run's exit status.
int RunZorer(Win32Application& application, Ports& ports);

// The parity mode (platform/win32/win32_parity_mode.h).
int RunParityRuntime();

}  // namespace corvane

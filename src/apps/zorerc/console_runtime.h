#pragma once
// The console runtime zorerc: the interpreter with message boxes and the machine's commands
// as a transcript on standard output and the scripted user's answers and actions on standard
// input. What is the same on every system is here; each system's file (windows_console.cpp,
// linux_console.cpp) adds its own services and runs the program.
#include <cstdio>

#include "apps/debug_services.h"
#include "platform/files.h"
#include "platform/headless/console_machine.h"
#include "platform/headless/console_user_interface.h"
#include "platform/headless/headless_dialog.h"
#include "platform/headless/memory_settings.h"
#include "platform/headless/virtual_clock.h"
#include "platform/scripted/console_input.h"

namespace corvane {

struct ConsoleServices {
    // The system's real clock keeps the time unless the environment asks for virtual time.
    ConsoleServices(Files& files, Clock& systemClock)
        : virtualTime(systemClock),
          clock(onVirtualClock ? virtualTime : systemClock),
          dialog(input, clock, files, ui, onVirtualClock) {}

    ConsoleInput input{stdin};
    ConsoleUserInterface ui{input};
    ConsoleMachine machine;  // sounds, help and the end of the session
    bool onVirtualClock = VirtualClockRequested();
    VirtualClock virtualTime;
    Clock& clock;
    HeadlessDialog dialog;
    MemorySettings settings;  // SAVEPOS positions last for the run
};

// Wires the console's services and the system's into ports and runs the program in the
// runtime's two roles; returns its exit status.
int RunConsoleRuntime(int argc, char** argv);

}  // namespace corvane

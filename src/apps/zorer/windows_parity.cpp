// zorer.exe's parity mode: the ports are those of the console runtime on Windows except the
// user interface and the dialog, which are the real ones: sounds, help and the end of the
// session are transcript lines, and SAVEPOS positions last for the run, so that a run
// leaves nothing behind.
#include <string>

#include "apps/debug_services.h"
#include "apps/zorer/windows_desktop.h"
#include "interp/interpreter.h"
#include "platform/console_streams.h"
#include "platform/headless/console_machine.h"
#include "platform/headless/memory_settings.h"
#include "platform/headless/virtual_clock.h"
#include "platform/scripted/console_input.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_parity_application.h"
#include "platform/win32/win32_parity_dialog.h"
#include "platform/win32/win32_parity_mode.h"

namespace corvane {

int RunParityRuntime() {
    ConnectStandardStreams();
    PrepareStandardStreams();
    ConsoleInput input(stdin);
    Win32ParityApplication application{std::string(kApplicationTitle), input};
    ConsoleMachine machine;
    Win32Services services;
    const bool onVirtualClock = VirtualClockRequested();
    Win32Clock realClock;
    VirtualClock virtualClock(realClock);
    Clock& clock = onVirtualClock ? static_cast<Clock&>(virtualClock) : realClock;
    Win32ParityDialog dialog{application, input, clock, services.files, onVirtualClock};
    MemorySettings settings;
    Ports ports = PortsOf(services, application, machine, machine, dialog, clock, settings);
    return RunZorer(application, ports, ScriptedDebugServices(input, [&application] {
                        application.ProcessMessages();
                    }));
}

}  // namespace corvane

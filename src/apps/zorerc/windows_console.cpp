// zorerc.exe: the console's services with the real Windows files, INI files, clipboard,
// registry, programs, libraries, other windows and DDE conversations.
#include "apps/zorerc/console_runtime.h"
#include "host/start_up.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_services.h"

namespace corvane {

int RunConsoleRuntime(int, char**) {
    Win32Services services;
    Win32Clock systemClock;
    ConsoleServices console(services.files, systemClock);
    Ports ports = PortsOf(services, console.ui, console.machine, console.machine, console.dialog,
                          console.clock, console.settings);
    return RunScript(ports, StartupRules{{"ZORERC.EXE"}, false},
                     ScriptedDebugServices(console.input, {}));
}

}  // namespace corvane

// zorerc on Linux: the console's services with the posix ones (linux_console_services.h).
#include "apps/zorerc/console_runtime.h"
#include "apps/zorerc/linux_console_services.h"
#include "host/start_up.h"

namespace corvane {

int RunConsoleRuntime(int argc, char** argv) {
    LinuxConsoleServices services(argc, argv);
    ConsoleServices console(services.files, services.clock);
    Ports ports = LinuxConsolePorts(services, console.ui, console.machine, console.dialog,
                                    console.clock, console.settings);
    // A program file that ends in .EXE is a program as on Windows; so is one without an
    // extension, as Linux programs are.
    return RunScript(ports, StartupRules{{"ZORERC.EXE", "ZORERC"}, true},
                     ScriptedDebugServices(console.input, {}));
}

}  // namespace corvane

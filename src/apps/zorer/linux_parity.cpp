// zorer's parity mode: the ports are those of the console runtime on Linux except the user
// interface and the dialog, which are the real ones. Sounds, help, the end of the session,
// other programs' windows and DDE are transcript lines, the clipboard is the run's own and
// SAVEPOS positions last for the run, so that a run leaves nothing behind and its transcript
// is the console runtime's.
#include "apps/zorer/linux_parity.h"
#include "apps/debug_services.h"

#include <cstdio>
#include <string>

#include "apps/zorerc/linux_console_services.h"
#include "host/start_up.h"
#include "interp/interpreter.h"
#include "platform/console_streams.h"
#include "platform/headless/console_machine.h"
#include "platform/headless/memory_settings.h"
#include "platform/headless/virtual_clock.h"
#include "platform/qt/qt_parity_application.h"
#include "platform/qt/qt_parity_dialog.h"
#include "platform/scripted/console_input.h"

namespace corvane {

int RunLinuxParity(int argc, char** argv) {
    PrepareStandardStreams();
    ConsoleInput input(stdin);
    QtParityApplication application(argc > 0 ? argv[0] : "zorer", std::string(kApplicationTitle),
                                    input);
    LinuxConsoleServices services(argc, argv);
    ConsoleMachine machine;
    MemorySettings settings;
    const bool onVirtualClock = VirtualClockRequested();
    VirtualClock virtualClock(services.clock);
    Clock& clock = onVirtualClock ? static_cast<Clock&>(virtualClock) : services.clock;
    QtParityDialog dialog(application, input, clock, services.files, onVirtualClock);
    Ports ports = LinuxConsolePorts(services, application, machine, dialog, clock, settings);
    return RunScript(ports, StartupRules{{"ZORER.EXE", "ZORER"}, true},
                     ScriptedDebugServices(input, [&] { application.ProcessMessages(); }));
}

}  // namespace corvane

// zorer's parity mode: the ports are those of the console runtime on Linux except the user
// interface and the dialog, which are the real ones. Sounds, help, the end of the session,
// other programs' windows and DDE are transcript lines, the clipboard is the run's own and
// SAVEPOS positions last for the run, so that a run leaves nothing behind and its transcript
// is the console runtime's.
#include "apps/zorer/linux_parity.h"

#include <cstdio>
#include <string>

#include "host/start_up.h"
#include "interp/interpreter.h"
#include "platform/console_streams.h"
#include "platform/headless/console_clock.h"
#include "platform/headless/console_dde.h"
#include "platform/headless/console_desktop.h"
#include "platform/headless/console_machine.h"
#include "platform/headless/memory_settings.h"
#include "platform/headless/private_clipboard.h"
#include "platform/posix/posix_environment.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/posix_launcher.h"
#include "platform/posix/posix_libraries.h"
#include "platform/posix/posix_profile_files.h"
#include "platform/posix/posix_registry.h"
#include "platform/posix/posix_system_information.h"
#include "platform/qt/qt_parity_application.h"
#include "platform/qt/qt_parity_dialog.h"
#include "platform/scripted/console_input.h"

namespace corvane {

int RunLinuxParity(int argc, char** argv) {
    PrepareStandardStreams();
    ConsoleInput input(stdin);
    QtParityApplication application(argc > 0 ? argv[0] : "zorer", std::string(kApplicationTitle),
                                    input);
    PosixEnvironment environment(argc, argv);
    PosixFiles files;
    PosixFileSystem fileSystem;
    PosixProfileFiles profiles;
    PrivateClipboard clipboard;
    PosixSystemInformation system;
    PosixRegistry registry;
    PosixLauncher launcher;
    PosixLibraries libraries(environment.ProgramPath());
    ConsoleDesktop desktop;
    ConsoleDde dde;
    ConsoleMachine machine;
    MemorySettings settings;
    const bool onVirtualClock = VirtualClockRequested();
    ConsoleClock clock(onVirtualClock);
    QtParityDialog dialog(application, input, clock, files, onVirtualClock);
    Ports ports{application, machine,   machine,  environment, files,  fileSystem,
                profiles,    clipboard, launcher, libraries,   dialog, clock,
                settings,    desktop,   system,   registry,    dde};
    return RunScript(ports, StartupRules{{"ZORER.EXE", "ZORER"}, true});
}

}  // namespace corvane

#pragma once
// The services of zorerc on Linux besides the console's own (console_runtime.h): the posix
// files, INI files, registry store, programs and libraries; the clipboard is the run's own,
// and there are no other windows or DDE servers to reach, so requests for them are
// transcript lines. zorer's parity mode runs on them too, with its real window.
#include "platform/headless/console_dde.h"
#include "platform/headless/console_desktop.h"
#include "platform/headless/console_machine.h"
#include "platform/headless/private_clipboard.h"
#include "platform/ports.h"
#include "platform/posix/posix_clock.h"
#include "platform/posix/posix_environment.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/posix_ini_files.h"
#include "platform/posix/posix_launcher.h"
#include "platform/posix/posix_libraries.h"
#include "platform/posix/posix_registry.h"
#include "platform/posix/posix_system_information.h"

namespace corvane {

struct LinuxConsoleServices {
    LinuxConsoleServices(int argc, char** argv)
        : environment(argc, argv), libraries(environment.ProgramPath()) {}

    PosixEnvironment environment;
    PosixFiles files;
    PosixFileSystem fileSystem;
    PosixIniFiles iniFiles;
    PrivateClipboard clipboard;
    PosixSystemInformation system;
    PosixRegistry registry;
    PosixLauncher launcher;
    PosixLibraries libraries;
    ConsoleDesktop desktop;
    ConsoleDde dde;
    PosixClock clock;  // real time; the runtime may run on a virtual clock instead
};

// The ports of these services with the runtime's user interface, machine (sounds, help and
// the end of the session as transcript lines), dialog, clock and settings.
inline Ports LinuxConsolePorts(LinuxConsoleServices& services, UserInterface& ui,
                               ConsoleMachine& machine, DialogUi& dialog, Clock& clock,
                               Settings& settings) {
    return Ports{.ui = ui,
                 .sound = machine,
                 .session = machine,
                 .environment = services.environment,
                 .files = services.files,
                 .fileSystem = services.fileSystem,
                 .iniFiles = services.iniFiles,
                 .clipboard = services.clipboard,
                 .launcher = services.launcher,
                 .libraries = services.libraries,
                 .dialog = dialog,
                 .clock = clock,
                 .settings = settings,
                 .desktop = services.desktop,
                 .system = services.system,
                 .registry = services.registry,
                 .dde = services.dde,
                 .paths = kPosixPaths};
}

}  // namespace corvane

// zorerc on Linux: the console's services with the posix files, INI files, registry store,
// programs and libraries; the clipboard is the run's own, and there are no other windows
// or DDE servers to reach.
#include "apps/zorerc/console_runtime.h"
#include "host/start_up.h"
#include "platform/headless/console_dde.h"
#include "platform/headless/console_desktop.h"
#include "platform/headless/private_clipboard.h"
#include "platform/posix/posix_environment.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/posix_ini_files.h"
#include "platform/posix/posix_launcher.h"
#include "platform/posix/posix_libraries.h"
#include "platform/posix/posix_registry.h"
#include "platform/posix/posix_system_information.h"

namespace corvane {

int RunConsoleRuntime(int argc, char** argv) {
    PosixEnvironment environment(argc, argv);
    PosixFiles files;
    PosixFileSystem fileSystem;
    PosixIniFiles iniFiles;
    PrivateClipboard clipboard;
    PosixSystemInformation system;
    PosixRegistry registry;
    PosixLauncher launcher;
    PosixLibraries libraries(environment.ProgramPath());
    ConsoleDesktop desktop;
    ConsoleDde dde;
    ConsoleServices console(files);
    Ports ports{.ui = console.ui,
                .sound = console.machine,
                .session = console.machine,
                .environment = environment,
                .files = files,
                .fileSystem = fileSystem,
                .iniFiles = iniFiles,
                .clipboard = clipboard,
                .launcher = launcher,
                .libraries = libraries,
                .dialog = console.dialog,
                .clock = console.clock,
                .settings = console.settings,
                .desktop = desktop,
                .system = system,
                .registry = registry,
                .dde = dde,
                .paths = kPosixPaths};
    // A program file that ends in .EXE is a program as on Windows; so is one without an
    // extension, as Linux programs are.
    return RunScript(ports, StartupRules{{"ZORERC.EXE", "ZORERC"}, true});
}

}  // namespace corvane

// zorerc.exe: the console's services with the real Windows files, INI files, clipboard,
// registry, programs, libraries, other windows and DDE conversations.
#include "apps/zorerc/console_runtime.h"
#include "host/start_up.h"
#include "platform/win32/win32_services.h"

namespace corvane {

int RunConsoleRuntime(int, char**) {
    Win32Services services;
    ConsoleServices console(services.files);
    Ports ports{.ui = console.ui,
                .sound = console.machine,
                .session = console.machine,
                .environment = services.environment,
                .files = services.files,
                .fileSystem = services.fileSystem,
                .iniFiles = services.iniFiles,
                .clipboard = services.clipboard,
                .launcher = services.launcher,
                .libraries = services.libraries,
                .dialog = console.dialog,
                .clock = console.clock,
                .settings = console.settings,
                .desktop = services.desktop,
                .system = services.system,
                .registry = services.registry,
                .dde = services.dde,
                .paths = kWindowsPaths};
    return RunScript(ports, StartupRules{{"ZORERC.EXE"}, false});
}

}  // namespace corvane

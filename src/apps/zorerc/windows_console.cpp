// zorerc.exe: the console's services with the real Windows files, INI files, clipboard,
// registry, programs, libraries, other windows and DDE conversations.
#include "apps/zorerc/console_runtime.h"
#include "host/start_up.h"
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_dde.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_environment.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_ini_files.h"
#include "platform/win32/win32_launcher.h"
#include "platform/win32/win32_libraries.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_system_information.h"

namespace corvane {

int RunConsoleRuntime(int, char**) {
    Win32Environment environment;
    Win32Files files;
    Win32FileSystem fileSystem;
    Win32IniFiles iniFiles;
    Win32Clipboard clipboard;
    Win32SystemInformation system;
    Win32Registry registry;
    Win32Launcher launcher;
    Win32Libraries libraries;
    Win32Desktop desktop;
    Win32Dde dde;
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
                .paths = kWindowsPaths};
    return RunScript(ports, StartupRules{{"ZORERC.EXE"}, false});
}

}  // namespace corvane

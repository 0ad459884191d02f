// zorer.exe: the interpreter on the application object, the real dialog window and boxes,
// and the system's services.
#include <string>

#include "apps/zorer/desktop_runtime.h"
#include "host/start_up.h"
#include "interp/interpreter.h"
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_dde.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_dialog.h"
#include "platform/win32/win32_environment.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_ini_files.h"
#include "platform/win32/win32_launcher.h"
#include "platform/win32/win32_libraries.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_session.h"
#include "platform/win32/win32_settings.h"
#include "platform/win32/win32_sound.h"
#include "platform/win32/win32_system_information.h"

namespace corvane {

std::unique_ptr<Session> DesktopSession() {
    return std::make_unique<Win32Session>();
}

int RunDesktopRuntime(int, char**, Session& session) {
    Win32Application application{std::string(kApplicationTitle)};
    Win32Sound sound;
    Win32Environment environment;
    Win32Files files;
    Win32Launcher launcher;
    Win32Libraries libraries;
    Win32FileSystem fileSystem;
    Win32IniFiles iniFiles;
    Win32Clipboard clipboard;
    Win32SystemInformation system;
    Win32Registry registry;
    Win32Dialog dialog{application};
    Win32Clock clock;
    Win32Settings settings;
    Win32Desktop desktop;
    Win32Dde dde;
    Ports ports{.ui = application,
                .sound = sound,
                .session = session,
                .environment = environment,
                .files = files,
                .fileSystem = fileSystem,
                .iniFiles = iniFiles,
                .clipboard = clipboard,
                .launcher = launcher,
                .libraries = libraries,
                .dialog = dialog,
                .clock = clock,
                .settings = settings,
                .desktop = desktop,
                .system = system,
                .registry = registry,
                .dde = dde,
                .paths = kWindowsPaths};
    const int status = RunScript(ports, StartupRules{{"ZORER.EXE"}, false});
    application.RunUntilTerminated();
    return status;
}

}  // namespace corvane

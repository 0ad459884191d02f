#include "platform/win32/windows_runtime.h"

#include <string>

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
#include "platform/win32/win32_launcher.h"
#include "platform/win32/win32_libraries.h"
#include "platform/win32/win32_parity_runtime.h"
#include "platform/win32/win32_profile_files.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_settings.h"
#include "platform/win32/win32_sound.h"
#include "platform/win32/win32_system_information.h"

namespace corvane {

int RunWindowsRuntime(Processes& processes) {
    if (ScriptedUserRequested()) return RunParityRuntime();
    Win32Application application{std::string(kApplicationTitle)};
    Win32Sound sound;
    Win32Environment environment;
    Win32Files files;
    Win32Launcher launcher;
    Win32Libraries libraries;
    Win32FileSystem fileSystem;
    Win32ProfileFiles profiles;
    Win32Clipboard clipboard;
    Win32SystemInformation system;
    Win32Registry registry;
    Win32Dialog dialog{application};
    Win32Clock clock;
    Win32Settings settings;
    Win32Desktop desktop;
    Win32Dde dde;
    Ports ports{application, sound,     processes, environment, files,  fileSystem,
                profiles,    clipboard, launcher,  libraries,   dialog, clock,
                settings,    desktop,   system,    registry,    dde};
    const int status = RunScript(ports, StartupRules{{"ZORER.EXE"}, false});
    application.RunUntilTerminated();
    return status;
}

}  // namespace corvane

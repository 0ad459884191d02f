/*
 * Builds the Windows implementations of the ports, runs the script on them and then serves the
 * application's messages. When a scripted user is requested, the parity runtime takes over before
 * any of these objects exists.
 */
#include "platform/win32/windows_runtime.h"

#include <string>

#include "host/start_up.h"
#include "interp/interpreter.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_dialog.h"
#include "platform/scripted/scripted_user.h"
#include "platform/win32/win32_parity_runtime.h"
#include "platform/win32/win32_settings.h"
#include "platform/win32/win32_sound.h"

namespace corvane {

int RunWindowsRuntime(Processes& processes) {
    if (ScriptedUserRequested()) return RunParityRuntime();
    // These objects live on this stack frame until RunZorer has returned from the message loop.
    // The dialog is built from the application, so it must be declared after it and is destroyed
    // before it.
    Win32Application application{std::string(kApplicationTitle)};
    Win32Services services;
    Win32Sound sound;
    Win32Dialog dialog{application};
    Win32Clock clock;
    Win32Settings settings;
    Ports ports = PortsOf(services, application, sound, processes, dialog, clock, settings);
    return RunZorer(application, ports);
}

Ports PortsOf(Win32Services& services, UserInterface& ui, Sound& sound, Processes& processes,
              DialogUi& dialog, Clock& clock, Settings& settings) {
    // The values are matched to the ports by position, so this order must follow that of Ports.
    return Ports{ui,
                 sound,
                 processes,
                 services.environment,
                 services.files,
                 services.fileSystem,
                 services.profiles,
                 services.clipboard,
                 services.launcher,
                 services.libraries,
                 dialog,
                 clock,
                 settings,
                 services.desktop,
                 services.system,
                 services.registry,
                 services.dde};
}

int RunZorer(Win32Application& application, Ports& ports) {
    // The status is fixed when the script returns; the message loop that follows does not change
    // it.
    const int status = RunScript(ports, StartupRules{{"ZORER.EXE"}, false});
    application.RunUntilTerminated();
    return status;
}

}  // namespace corvane

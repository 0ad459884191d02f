// zorer.exe: the interpreter on the application object, the real dialog window and boxes,
// and the system's services; or, in the parity mode, the console's scripted user on them.
#include "apps/zorer/windows_desktop.h"
#include "apps/debug_services.h"

#include <string>

#include "apps/zorer/desktop_runtime.h"
#include "host/start_up.h"
#include "interp/interpreter.h"
#include "platform/scripted/scripted_user.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_dialog.h"
#include "platform/win32/win32_parity_mode.h"
#include "platform/win32/win32_session.h"
#include "platform/win32/win32_settings.h"
#include "platform/win32/win32_sound.h"

namespace corvane {

std::unique_ptr<Session> DesktopSession() {
    return std::make_unique<Win32Session>();
}

int RunDesktopRuntime(int, char**, const DesktopRole& role) {
    if (ScriptedUserRequested()) return RunParityRuntime();
    Win32Application application{std::string(kApplicationTitle)};
    Win32Services services;
    Win32Sound sound;
    Win32Dialog dialog{application};
    if (role.countWaitPasses) dialog.CountWaitPasses();
    Win32Clock clock;
    Win32Settings settings;
    Ports ports = PortsOf(services, application, sound, role.session, dialog, clock, settings);
    return RunZorer(application, ports, DesktopDebugServices(ports.ui));
}

int RunZorer(Win32Application& application, Ports& ports, const DebugServices& debug) {
    const int status = RunScript(ports, StartupRules{{"ZORER.EXE"}, false}, debug);
    application.RunUntilTerminated();
    return status;
}

}  // namespace corvane

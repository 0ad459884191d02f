// zorer on Linux: real windows, boxes and notification icon on Qt, other programs' windows
// over X11, the end of the session through the login manager, and the posix services.
#include <cstdlib>
#include <memory>
#include <string>

#include "apps/debug_services.h"
#include "apps/zorer/desktop_runtime.h"
#include "apps/zorer/linux_parity.h"
#include "host/start_up.h"
#include "interp/interpreter.h"
#include "platform/headless/unanswered_dde.h"
#include "platform/headless/unreachable_desktop.h"
#include "platform/posix/posix_clock.h"
#include "platform/posix/posix_environment.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/posix_ini_files.h"
#include "platform/posix/posix_launcher.h"
#include "platform/posix/posix_libraries.h"
#include "platform/posix/posix_registry.h"
#include "platform/posix/registry_settings.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_session.h"
#include "platform/qt/qt_sound.h"
#include "platform/qt/qt_system_information.h"
#include "platform/scripted/scripted_user.h"
#include "platform/x11/x11_desktop.h"

namespace corvane {
namespace {

// Other programs' windows are reached over X11; in a Wayland session they cannot be, even
// those that run under XWayland.
std::unique_ptr<Desktop> DesktopOfSession() {
    const char* session = std::getenv("XDG_SESSION_TYPE");
    if (session != nullptr && std::string_view(session) == "wayland")
        return std::make_unique<UnreachableDesktop>();
    return std::make_unique<X11Desktop>();
}

// The services of one run, the application first: every other one needs it.
struct DesktopServices {
    DesktopServices(int argc, char** argv)
        : application(argc > 0 ? argv[0] : "zorer", std::string(kApplicationTitle)),
          sound(application),
          environment(argc, argv),
          clipboard(application),
          libraries(environment.ProgramPath()),
          settings(registry),
          dialog(application),
          system(application),
          desktop(DesktopOfSession()) {}

    QtApplication application;
    QtSound sound;
    PosixEnvironment environment;
    PosixFiles files;
    PosixFileSystem fileSystem;
    PosixIniFiles iniFiles;
    QtClipboard clipboard;
    PosixLauncher launcher;
    PosixLibraries libraries;
    PosixRegistry registry;
    RegistrySettings settings;
    QtDialog dialog;
    PosixClock clock;
    QtSystemInformation system;
    UnansweredDde dde;
    std::unique_ptr<Desktop> desktop;
};

Ports WirePorts(DesktopServices& services, Session& session) {
    return Ports{.ui = services.application,
                 .sound = services.sound,
                 .session = session,
                 .environment = services.environment,
                 .files = services.files,
                 .fileSystem = services.fileSystem,
                 .iniFiles = services.iniFiles,
                 .clipboard = services.clipboard,
                 .launcher = services.launcher,
                 .libraries = services.libraries,
                 .dialog = services.dialog,
                 .clock = services.clock,
                 .settings = services.settings,
                 .desktop = *services.desktop,
                 .system = services.system,
                 .registry = services.registry,
                 .dde = services.dde,
                 .paths = kPosixPaths};
}

}  // namespace

std::unique_ptr<Session> DesktopSession() {
    return std::make_unique<QtSession>();
}

int RunDesktopRuntime(int argc, char** argv, const DesktopRole& role) {
    if (ScriptedUserRequested()) return RunLinuxParity(argc, argv);
    DesktopServices services(argc, argv);
    if (role.countWaitPasses) services.dialog.CountWaitPasses();
    Ports ports = WirePorts(services, role.session);
    // A program file that ends in .EXE is a program as on Windows; so is one without an
    // extension, as Linux programs are.
    return RunScript(ports, StartupRules{{"ZORER.EXE", "ZORER"}, true},
                     DesktopDebugServices(ports.ui));
}

}  // namespace corvane

/*
 * Combines the Windows services with the six parts a runtime supplies itself into one Ports value,
 * and fixes the path rules to those of Windows. The designated initializers must keep the order in
 * which Ports declares its members, or the code does not compile.
 */
#include "platform/win32/win32_services.h"

namespace corvane {

Ports PortsOf(Win32Services& services, UserInterface& ui, Sound& sound, Session& session,
              DialogUi& dialog, Clock& clock, Settings& settings) {
    return {.ui = ui,
            .sound = sound,
            .session = session,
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
            .paths = kWindowsPaths};
}

}  // namespace corvane

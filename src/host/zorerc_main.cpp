// The console runtime: the interpreter with message boxes and the machine's commands as a
// transcript on standard output and the scripted user's answers on standard input.
#include "host/start_up.h"
#include "platform/console_streams.h"
#include "platform/headless/console_clock.h"
#include "platform/headless/console_dde.h"
#include "platform/headless/console_desktop.h"
#include "platform/headless/console_machine.h"
#include "platform/headless/console_user_interface.h"
#include "platform/headless/headless_dialog.h"
#include "platform/headless/memory_settings.h"
#include "platform/headless/private_clipboard.h"
#include "platform/scripted/console_input.h"

#ifdef _WIN32
#include "platform/win32/win32_services.h"
#else
#include "platform/posix/posix_environment.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/posix_launcher.h"
#include "platform/posix/posix_libraries.h"
#include "platform/posix/posix_profile_files.h"
#include "platform/posix/posix_registry.h"
#include "platform/posix/posix_system_information.h"
#endif

// Builds the platform's services as locals, gathers them in Ports and hands these to RunScript.
// The order of declaration matters: a service stands after those it is made from, and since locals
// are destroyed in reverse, it is gone before them.
int main(int argc, char** argv) {
    using namespace corvane;
    PrepareStandardStreams();
    // The message boxes and the dialog are both given this one input, so they draw their answers
    // from the same stream.
    ConsoleInput input(stdin);
    ConsoleUserInterface ui(input);
    ConsoleMachine machine;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    Win32Services services;
    // References into services, under the names that the POSIX branch declares, so that the Ports
    // list below fits both. They bind by position, not by spelling.
    auto& [environment, files, fileSystem, profiles, clipboard, system, registry, launcher,
           libraries, desktop, dde] = services;
    const StartupRules rules{{"ZORERC.EXE"}, false};
#else
    PosixEnvironment environment(argc, argv);
    PosixFiles files;
    PosixFileSystem fileSystem;
    PosixProfileFiles profiles;
    PrivateClipboard clipboard;
    PosixSystemInformation system;
    PosixRegistry registry;
    PosixLauncher launcher;
    PosixLibraries libraries(environment.ProgramPath());
    ConsoleDesktop desktop;
    ConsoleDde dde;
    // Started as zorerc, the program takes its script from the first argument; under another name,
    // say demo, it reads the one attached to itself. As demo has no extension, LoadScript would
    // show the banner if the flag were false.
    const StartupRules rules{{"ZORERC.EXE", "ZORERC"}, true};
#endif
    // Asked once, so that the clock and the dialog get the same answer.
    const bool virtualClock = VirtualClockRequested();
    ConsoleClock clock(virtualClock);
    HeadlessDialog dialog(input, clock, files, ui, virtualClock);
    MemorySettings settings;
    // Filled by position; machine stands twice because it serves two ports.
    Ports ports{ui,       machine,   machine,  environment, files,  fileSystem,
                profiles, clipboard, launcher, libraries,   dialog, clock,
                settings, desktop,   system,   registry,    dde};
    return RunScript(ports, rules);
}

#include "platform/win32/win32_parity_runtime.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "interp/interpreter.h"
#include "platform/console_streams.h"
#include "platform/headless/console_clock.h"
#include "platform/headless/console_machine.h"
#include "platform/headless/memory_settings.h"
#include "platform/scripted/console_input.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_parity_application.h"
#include "platform/win32/win32_parity_dialog.h"
#include "platform/win32/windows_runtime.h"

namespace corvane {
namespace {

bool Usable(DWORD which) {
    HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// A GUI program has standard streams only when its starter handed it some (a pipe, a file,
// or under Wine the terminal it was started from). Without them the program writes to the
// console of the program that started it, if that has one.
void ConnectStandardStreams() {
    if (Usable(STD_OUTPUT_HANDLE) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!Usable(STD_INPUT_HANDLE)) std::freopen("CONIN$", "r", stdin);
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}

}  // namespace

// The ports are those of the console runtime on Windows except the user interface and the
// dialog, which are the real ones: sounds, help and the end of the session are transcript
// lines, and SAVEPOS positions last for the run, so that a run leaves nothing behind.
int RunParityRuntime() {
    ConnectStandardStreams();
    PrepareStandardStreams();
    ConsoleInput input(stdin);
    Win32ParityApplication application{std::string(kApplicationTitle), input};
    ConsoleMachine machine;
    Win32Services services;
    const bool onVirtualClock = VirtualClockRequested();
    ConsoleClock virtualClock(true);
    Win32Clock realClock;
    Clock& clock = onVirtualClock ? static_cast<Clock&>(virtualClock) : realClock;
    Win32ParityDialog dialog{application, input, clock, services.files, onVirtualClock};
    MemorySettings settings;
    Ports ports = PortsOf(services, application, machine, machine, dialog, clock, settings);
    return RunZorer(application, ports);
}

}  // namespace corvane

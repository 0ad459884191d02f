/*
 * Gives the interpreter a full set of ports inside one test object. The object itself plays the
 * user interface, sound, session, environment and program files, and members supply the rest, from
 * Posix classes to fakes. Calls that would show, play or end something leave a line in `boxes`,
 * `machine`, `diagnostics` or `traceLines`, which the test reads afterwards. `Wire` ties
 * everything into `ports`, or into a second set around a file system and clock of the test's own.
 */
#pragma once
// Ports for tests that run the interpreter in-process: message boxes and the machine's
// commands are recorded instead of shown, and every box is closed with its default button.
#include <cstdlib>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "platform/environment.h"
#include "platform/headless/headless_dialog.h"
#include "platform/headless/memory_settings.h"
#include "platform/headless/private_clipboard.h"
#include "platform/headless/virtual_clock.h"
#include "platform/libraries.h"
#include "platform/ports.h"
#include "platform/posix/posix_clock.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_ini_files.h"
#include "platform/posix/posix_registry.h"
#include "platform/posix/posix_system_information.h"
#include "platform/processes.h"
#include "platform/regular_file.h"
#include "platform/session.h"
#include "platform/sound.h"
#include "platform/user_interface.h"
#include "support/fake_dde.h"
#include "support/fake_desktop.h"

namespace corvane::testing {

class RecordingPorts : public UserInterface,
                       public Sound,
                       public Session,
                       public Environment,
                       public Files {
public:
    std::vector<std::string> boxes;  // "caption|text|flags" of each box shown
    // Sounds, help macros and session ends share this one log, so a test can also check their
    // order.
    std::vector<std::string> machine;
    std::vector<std::string> diagnostics;  // notes for the person running the program
    std::vector<std::string> traceLines;

    int ShowMessageBox(const std::string& caption, const std::string& text, int flags) override {
        boxes.push_back(caption + "|" + text + "|" + std::to_string(flags));
        // Only the low four bits count: 3 and 4, the Windows types with a Yes button, answer 6 for
        // Yes, and the others answer 1. Flags of 36 are 0x24, whose low bits are 4, so the answer
        // is 6.
        return (flags & 0xF) == 4 || (flags & 0xF) == 3 ? 6 : 1;
    }
    void ProcessMessages() override {}
    void SetApplicationTitle(const std::string&) override {}
    void SetApplicationIcon(const std::string&) override {}
    void RequestTerminate() override {}
    void ReportDiagnostic(const std::string& text) override { diagnostics.push_back(text); }
    void WriteTraceLine(const std::string& line) override { traceLines.push_back(line); }

    void Beep(int type) override { machine.push_back("beep " + std::to_string(type)); }
    void PlayWave(const std::string& path, bool) override { machine.push_back("play " + path); }
    bool RunHelpMacro(const std::string&, const std::string& macro) override {
        machine.push_back("help " + macro);
        return true;
    }
    void ExitSession(unsigned flags, unsigned) override {
        machine.push_back("exitwin " + std::to_string(flags));
    }

    std::string ProgramPath() override { return "/programs/test"; }
    std::string CommandLine() override { return "/programs/test"; }
    char DecimalSeparator() override { return '.'; }

    bool FileExists(const std::string&) override { return false; }
    std::string FullPath(const std::string& name) override { return name; }
    // Program files for start-up, when a test gives them; none otherwise.
    std::function<std::unique_ptr<std::istream>(const std::string&)> openFile;
    std::unique_ptr<std::istream> OpenRegularFile(const std::string& name) override {
        // Calling an empty std::function would throw, so without an opener the answer is null.
        return openFile ? openFile(name) : nullptr;
    }
    std::FILE* OpenRegularForAppending(const std::string& name, std::string& problem) override {
        // The qualified name reaches the free function; unqualified, the call would find this
        // member and recurse without end.
        return corvane::OpenRegularForAppending(name, problem);
    }

    PosixFileSystem fileSystem;
    PosixIniFiles iniFiles;
    PrivateClipboard clipboard;
    PosixSystemInformation system;
    PosixRegistry registry;
    // No program is started and no library is found in-process.
    struct : ProgramLauncher {
        LaunchOutcome Launch(const LaunchRequest&) override { return {}; }
        void SetOwnPriority(PriorityClass) override {}
    } launcher;
    struct : Libraries {
        void* Load(const std::string&) override { return nullptr; }
        void* FindEntry(void*, const char*) override { return nullptr; }
        // Runs the call directly: an exception from it passes through to the caller, and true
        // means only that it returned.
        bool CallGuarded(void (*call)(void*), void* context) override {
            call(context);
            return true;
        }
        void* ApplicationWindow() override { return nullptr; }
        // Really ends the test process, without destructors or exit handlers, so nothing after it
        // is checked.
        [[noreturn]] void EndAtOnce(int status) override { std::_Exit(status); }
    } libraries;

    // The dialog runs headless on a virtual clock, with no user actions.
    ConsoleInput noInput{nullptr};
    PosixClock calendar;
    VirtualClock clock{calendar};
    // Members are built in the order of declaration, so `noInput`, `calendar` and `clock` must
    // stay above the dialog that takes them.
    HeadlessDialog dialog{noInput, clock, *this, *this, true};
    MemorySettings settings;
    FakeDesktop desktop;
    FakeDde dde;

    // The ports, with a file system and a clock that a test may give instead.
    Ports Wire(FileSystem& fileSystemPort, Clock& clockPort) {
        // Designated initializers must follow the order in which Ports declares its fields. What
        // the test passes in must outlive the result.
        return {.ui = *this,
                .sound = *this,
                .session = *this,
                .environment = *this,
                .files = *this,
                .fileSystem = fileSystemPort,
                .iniFiles = iniFiles,
                .clipboard = clipboard,
                .launcher = launcher,
                .libraries = libraries,
                .dialog = dialog,
                .clock = clockPort,
                .settings = settings,
                .desktop = desktop,
                .system = system,
                .registry = registry,
                .dde = dde,
                .paths = kPosixPaths};
    }
    // Stays last, after the members it refers to. It points into this very object, so a copy's
    // `ports` would still lead to the original.
    Ports ports = Wire(fileSystem, clock);
};

}  // namespace corvane::testing

#pragma once
// The user interface as the interpreter needs it: the application's title and icon, its
// message boxes, the message step between script lines and the end of the application.
#include <atomic>
#include <cstdio>
#include <functional>
#include <string>

namespace corvane {

// The flag of a user interface that has nothing to pass between script lines.
inline const std::atomic<bool> kMessagesNeverDue{false};

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // Shows a modal message box owned by the application and returns the code of the
    // button that closed it (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No).
    virtual int ShowMessageBox(const std::string& caption, const std::string& text, int flags) = 0;

    // Dispatches every message that is waiting, without waiting for new ones. Called
    // between script lines while MessagesDue is up, and while a command waits.
    virtual void ProcessMessages() = 0;

    // The flag the line loop reads before every script line: while it is up, the loop calls
    // ProcessMessages. A ticker raises it every few milliseconds and a pass lowers it, so
    // that a busy script reads one flag a line. It stays down where nothing is to be passed.
    virtual const std::atomic<bool>& MessagesDue() const { return kMessagesNeverDue; }

    // Dispatches every message that is waiting, however short ago the last pass was. Called
    // on each turn of WAIT, after its pause: the step between lines may skip calls when the
    // lines before ran quickly, which would leave the user's acts waiting for many turns.
    virtual void ProcessMessagesWhileWaiting() { ProcessMessages(); }

    virtual void SetApplicationTitle(const std::string& title) = 0;

    // Makes the first icon stored in the given program file the application's icon.
    virtual void SetApplicationIcon(const std::string& programPath) = 0;

    // Asks the application to end once the run is over.
    virtual void RequestTerminate() = 0;

    // A note for the person running the program (standard error on the console).
    virtual void ReportDiagnostic(const std::string& text) = 0;

    // Shows a text about the runtime itself, its usage or its version, asked for on the
    // command line: an information box, or plain lines where the runtime has a console.
    virtual void ShowRuntimeText(const std::string& caption, const std::string& text) {
        ShowMessageBox(caption, text, 64);
    }

    // A line of the run's trace, for the person running the program: standard error.
    virtual void WriteTraceLine(const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }

    // Installs the routine that reports an exception caught where messages are dispatched
    // (the unexpected-error box); an empty handler removes it. Hosts that dispatch no
    // messages have nothing to catch and ignore it.
    virtual void SetUnexpectedErrorHandler(std::function<void()> handler) { (void)handler; }
};

}  // namespace corvane

#pragma once
// The application object of the Windows runtime: the application window that carries the
// title and icon on the task bar and owns every other window, the message boxes, the
// message step between lines and the end of the application. The window is made when a
// window first needs its owner: a script that shows nothing never pays for one.
#include <functional>
#include <string>

#include "platform/user_interface.h"
#include "platform/win32/win32_error_output.h"
#include "platform/win32/win32_message_pump.h"

struct HWND__;
struct HICON__;

namespace corvane {

class Win32Application : public UserInterface {
public:
    explicit Win32Application(const std::string& title);
    ~Win32Application() override;
    Win32Application(const Win32Application&) = delete;
    Win32Application& operator=(const Win32Application&) = delete;

    int ShowMessageBox(const std::string& caption, const std::string& text, int flags) override;
    void ProcessMessages() override;
    const std::atomic<bool>& MessagesDue() const override { return pump_.Due(); }
    void ProcessMessagesWhileWaiting() override { pump_.Pass(); }
    void SetApplicationTitle(const std::string& title) override;
    void SetApplicationIcon(const std::string& programPath) override;
    void RequestTerminate() override;
    // To the debugger's output, and to standard error when the program has one.
    void ReportDiagnostic(const std::string& text) override;
    // To standard error, or to the debugger's output when the program has none.
    void WriteTraceLine(const std::string& line) override;
    void SetUnexpectedErrorHandler(std::function<void()> handler) override;

    // Handles messages until the application has been told to terminate.
    void RunUntilTerminated();

    // Dispatches every waiting message now, however short ago the last pass was.
    void ProcessAllMessages() { pump_.Pass(); }

    // The application window, made on first use; it owns the boxes.
    HWND__* Window();

    // Runs the body of a window procedure. An exception never leaves it into the system's
    // frames: it goes to the unexpected-error handler and the message gets the fallback.
    template <typename Body, typename Result>
    Result Guarded(Body&& body, Result fallback) noexcept {
        try {
            return body();
        } catch (...) {
            ReportUnexpectedError();
            return fallback;
        }
    }

private:
    void ReportUnexpectedError() noexcept;

    std::string title_;
    HWND__* window_ = nullptr;
    HICON__* scriptIcon_ = nullptr;  // the icon of the script's program file, once set
    MessagePump pump_;
    Win32ErrorOutput errorOutput_;
    std::function<void()> unexpectedErrorHandler_;
    bool reportingUnexpectedError_ = false;
};

}  // namespace corvane

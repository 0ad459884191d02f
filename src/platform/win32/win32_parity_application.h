#pragma once
// The application object in the parity mode: the real message boxes, answered through their
// windows from standard input by the console runtime's rules, each written to the
// transcript as the box showed it; diagnostics go to standard error.
#include "platform/scripted/console_input.h"
#include "platform/win32/win32_application.h"

namespace corvane {

class Win32ParityApplication : public Win32Application {
public:
    Win32ParityApplication(const std::string& title, ConsoleInput& input)
        : Win32Application(title), input_(input) {}

    int ShowMessageBox(const std::string& caption, const std::string& text, int flags) override;
    void ReportDiagnostic(const std::string& text) override;

private:
    ConsoleInput& input_;
};

}  // namespace corvane

#pragma once
// The console runtime's user interface: message boxes are transcript lines, and a box with
// a choice reads its answer from standard input.
#include "platform/scripted/console_input.h"
#include "platform/user_interface.h"

namespace corvane {

class ConsoleUserInterface : public UserInterface {
public:
    explicit ConsoleUserInterface(ConsoleInput& input) : input_(input) {}

    int ShowMessageBox(const std::string& caption, const std::string& text, int flags) override;
    void ProcessMessages() override {}
    void SetApplicationTitle(const std::string&) override {}
    void SetApplicationIcon(const std::string&) override {}
    void RequestTerminate() override {}
    void ReportDiagnostic(const std::string& text) override;
    // Plain lines on standard output, not a transcript line: the usage and the version.
    void ShowRuntimeText(const std::string& caption, const std::string& text) override;

private:
    ConsoleInput& input_;
};

}  // namespace corvane

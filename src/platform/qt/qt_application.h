#pragma once
// The application object of the Linux runtime: Qt's application, the title and icon, the
// message boxes (owned by the dialog window while it exists), the message step between
// lines and the report of exceptions that reach the event loop.
#include <QIcon>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/qt_message_step.h"
#include "platform/user_interface.h"

class QApplication;
class QWidget;

namespace corvane {

class QtApplication : public UserInterface {
public:
    // The program's name (argument 0); the script's arguments are not shown to Qt, so that
    // Qt's own command-line options never take them.
    QtApplication(const std::string& programName, const std::string& title);
    ~QtApplication() override;
    QtApplication(const QtApplication&) = delete;
    QtApplication& operator=(const QtApplication&) = delete;

    int ShowMessageBox(const std::string& caption, const std::string& text, int flags) override;
    void ProcessMessages() override { step_.PassIfDue(); }
    const std::atomic<bool>& MessagesDue() const override { return step_.Due(); }
    // Dispatches every waiting event now, due or not.
    void ProcessAllMessages() { step_.Pass(); }
    void SetApplicationTitle(const std::string& title) override;
    void SetApplicationIcon(const std::string& programPath) override;
    void RequestTerminate() override;
    void ReportDiagnostic(const std::string& text) override;
    void SetUnexpectedErrorHandler(std::function<void()> handler) override;

    // Qt's application, made when the run first needs it: a script that shows nothing and
    // uses no desktop service never pays for connecting to the display.
    void Ensure();

    // The window that owns the boxes: the dialog while it exists, else none.
    void SetBoxOwner(QWidget* owner) { boxOwner_ = owner; }
    QWidget* BoxOwner() const { return boxOwner_; }
    const std::string& Title() const { return title_; }

private:
    class Guarded;
    void TakeScriptIcon();

    std::function<void()> unexpectedErrorHandler_;
    std::string programName_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<Guarded> application_;
    std::string title_;
    std::string iconPath_;
    QWidget* boxOwner_ = nullptr;
    MessageStep step_;
};

}  // namespace corvane

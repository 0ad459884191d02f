#include "platform/qt/qt_application.h"

#include <QApplication>
#include <cstdio>

#include "platform/qt/qt_boxes.h"
#include "platform/qt/qt_icons.h"

namespace corvane {

// Qt's application, whose event handling hands any exception to the unexpected-error
// report: none may unwind through Qt's frames.
class QtApplication::Guarded : public QApplication {
public:
    Guarded(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            Report();
            return false;
        }
    }

    std::function<void()> handler;

private:
    // The report shows a box, whose own events may fail again: that failure is dropped.
    void Report() noexcept {
        if (reporting_ || !handler) return;
        reporting_ = true;
        try {
            handler();
        } catch (...) {
            // Nothing more can be reported; the run has ended in any case.
        }
        reporting_ = false;
    }

    bool reporting_ = false;
};

QtApplication::QtApplication(const std::string& programName, const std::string& title)
    : programName_(programName), title_(title) {
    argv_[0] = programName_.data();
}

void QtApplication::Ensure() {
    if (application_ != nullptr) return;
    QApplication::setApplicationName(QStringLiteral("zorer"));
    QApplication::setDesktopFileName(QStringLiteral("zorer"));
    application_ = std::make_unique<Guarded>(argc_, argv_);
    application_->handler = unexpectedErrorHandler_;
    QApplication::setWindowIcon(RuntimeIcon());
    TakeScriptIcon();
    QApplication::setQuitOnLastWindowClosed(false);
}

QtApplication::~QtApplication() = default;

int QtApplication::ShowMessageBox(const std::string& caption, const std::string& text, int flags) {
    Ensure();
    return corvane::ShowMessageBox(boxOwner_, caption, text, flags);
}

void QtApplication::SetApplicationTitle(const std::string& title) {
    title_ = title;
}

void QtApplication::SetApplicationIcon(const std::string& programPath) {
    iconPath_ = programPath;
    if (application_ != nullptr) TakeScriptIcon();
}

// The first icon of the script's program file, when it has one (a Windows program file).
void QtApplication::TakeScriptIcon() {
    if (iconPath_.empty()) return;
    if (const auto icon = FirstProgramIcon(iconPath_)) QApplication::setWindowIcon(*icon);
}

void QtApplication::RequestTerminate() {
    // The run is over once the line loop has returned: nothing waits for a quit request.
}

void QtApplication::ReportDiagnostic(const std::string& text) {
    std::fprintf(stderr, "zorer: %s\n", text.c_str());
}

void QtApplication::SetUnexpectedErrorHandler(std::function<void()> handler) {
    unexpectedErrorHandler_ = std::move(handler);
    if (application_ != nullptr) application_->handler = unexpectedErrorHandler_;
}

}  // namespace corvane

#pragma once
// The application object in the parity mode: the real message boxes, answered through their
// widgets from standard input by the console runtime's rules, each written to the
// transcript as the box showed it. The boxes and choosers are Qt's own widgets, never the
// desktop's native dialogs, which have no widgets to answer through.
#include "platform/qt/qt_application.h"
#include "platform/scripted/console_input.h"

namespace corvane {

class QtParityApplication : public QtApplication {
public:
    QtParityApplication(const std::string& programName, const std::string& title,
                        ConsoleInput& input);

    int ShowMessageBox(const std::string& caption, const std::string& text, int flags) override;

private:
    ConsoleInput& input_;
};

}  // namespace corvane

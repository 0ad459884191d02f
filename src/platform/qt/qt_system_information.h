#pragma once
// The system as the Linux desktop runtime sees it: the console's answers, with the screen,
// its resolution and the mouse pointer of the desktop.
#include "platform/posix/posix_system_information.h"

namespace corvane {

class QtApplication;

class QtSystemInformation : public PosixSystemInformation {
public:
    explicit QtSystemInformation(QtApplication& application) : application_(application) {}
    int ScreenWidth() override;
    int ScreenHeight() override;
    int PixelsPerInch() override;
    ScreenPoint CursorPosition() override;

private:
    QtApplication& application_;
};

}  // namespace corvane

#pragma once
// The system as the Linux desktop runtime sees it: the console's answers, with the screen,
// its resolution and the mouse pointer of the desktop.
#include "platform/posix/posix_system_information.h"

namespace corvane {

class QtSystemInformation : public PosixSystemInformation {
public:
    int ScreenWidth() override;
    int ScreenHeight() override;
    int PixelsPerInch() override;
    ScreenPoint CursorPosition() override;
};

}  // namespace corvane

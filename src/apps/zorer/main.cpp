// The Linux desktop runtime zorer: real windows, boxes and notification icon on Qt, other
// programs' windows over X11, and the end of the session through the login manager.
#include "apps/zorer/linux_desktop.h"
#include "platform/qt/qt_session.h"

int main(int argc, char** argv) {
    corvane::QtSession session;
    return corvane::RunLinuxDesktop(argc, argv, session);
}

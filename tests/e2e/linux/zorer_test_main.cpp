// zorer for the end-to-end tests: the same runtime, except that EXITWIN never ends the
// session but writes a line to the log (exitwin_log.h).
#include "apps/zorer/linux_desktop.h"
#include "exitwin_log.h"
#include "platform/qt/qt_session.h"

namespace {

class RecordedSession : public corvane::QtSession {
public:
    void ExitSession(unsigned flags, unsigned reason) override {
        corvane::LogExitSession(flags, reason);
    }
};

}  // namespace

int main(int argc, char** argv) {
    RecordedSession session;
    return corvane::RunLinuxDesktop(argc, argv, session);
}

#include "platform/qt/qt_session.h"

#include <QDBusConnection>
#include <QDBusInterface>

namespace corvane {
namespace {

constexpr unsigned kRebootFlag = 2;

}  // namespace

bool QtSession::RunHelpMacro(const std::string&, const std::string&) {
    return false;
}

// Shut down (1) and power off (9) both power the machine off; restart (2) reboots it.
void QtSession::ExitSession(unsigned flags, unsigned) {
    QDBusInterface manager(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QDBusConnection::systemBus());
    if (!manager.isValid()) return;
    const bool interactive = true;
    manager.call((flags & kRebootFlag) != 0 ? QStringLiteral("Reboot") : QStringLiteral("PowerOff"),
                 interactive);
}

}  // namespace corvane
